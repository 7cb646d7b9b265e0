<?xml version="1.0" encoding="UTF-8"?>
<!-- The days and periods down, a row each; every class, teacher, room or
     student across. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/table">
    <html>
      <head>
        <link rel="stylesheet" type="text/css" href="style.css"/>
      </head>
      <body>
        <table class="timetable">
          <tr>
            <th></th>
            <xsl:for-each select="rowdata[1]/piece">
              <th><xsl:value-of select="normalize-space(title)"/></th>
            </xsl:for-each>
          </tr>
          <xsl:for-each select="rowdata">
            <tr>
              <th><xsl:value-of select="normalize-space(piece[1]/day)"/><xsl:text> </xsl:text><xsl:value-of select="normalize-space(piece[1]/period)"/></th>
              <xsl:for-each select="piece">
                <xsl:call-template name="cell"/>
              </xsl:for-each>
            </tr>
          </xsl:for-each>
        </table>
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
