<?xml version="1.0" encoding="UTF-8"?>
<!-- One table per class, teacher, room or student: each period a row of the
     days. A table starts where a row's title differs from the row before. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/table">
    <html>
      <head>
        <link rel="stylesheet" type="text/css" href="style.css"/>
      </head>
      <body>
        <xsl:for-each select="rowdata[not(piece[1]/title = preceding-sibling::rowdata[1]/piece[1]/title)]">
          <xsl:variable name="group" select="count(preceding-sibling::rowdata[not(piece[1]/title = preceding-sibling::rowdata[1]/piece[1]/title)]) + 1"/>
          <h2><xsl:value-of select="normalize-space(piece[1]/title)"/></h2>
          <table class="timetable">
            <tr>
              <th></th>
              <xsl:for-each select="piece">
                <th><xsl:value-of select="normalize-space(day)"/></th>
              </xsl:for-each>
            </tr>
            <!-- The table's other rows: the rows after it that start no table
                 and have as many table starts before them as this one has
                 with itself. -->
            <xsl:for-each select=". | following-sibling::rowdata[piece[1]/title = preceding-sibling::rowdata[1]/piece[1]/title][count(preceding-sibling::rowdata[not(piece[1]/title = preceding-sibling::rowdata[1]/piece[1]/title)]) = $group]">
              <tr>
                <th><xsl:value-of select="normalize-space(piece[1]/period)"/></th>
                <xsl:for-each select="piece">
                  <xsl:call-template name="cell"/>
                </xsl:for-each>
              </tr>
            </xsl:for-each>
          </table>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="cell">
    <td>
      <xsl:for-each select="subject | teacher | room | class | null">
        <span class="item {name()}"><xsl:value-of select="normalize-space(.)"/></span>
      </xsl:for-each>
    </td>
  </xsl:template>
</xsl:stylesheet>
