/*
 * Puts one template file in a folder for the manager tests: the default entry of kind 501 with its
 * layout pinned so page counts can be predicted.
 */
#include "layout/template_fixture.h"

#include <gtest/gtest.h>

#include "layout/template_list.h"
#include "sheet/print_template_file.h"

namespace kvr::test {

void WriteAllClassesTemplate(const std::string& folder, const std::string& base, int type,
                             const std::string& title, int xsu) {
    TemplateDefaults defaults;
    defaults.face = "ＭＳ 明朝";
    TemplateEntry e = DefaultTemplateEntry(501, defaults);
    e.layout.ty = 1;
    e.layout.xsu = xsu;
    e.layout.ysu = 3;
    e.page.uma = 20;
    // Two days of periods across the page.
    e.page.col = 140;
    e.page.type = type;
    e.page.title = title;
    // A failed ASSERT returns from this function only; the calling test still runs on.
    ASSERT_EQ(WritePrintTemplate(folder, base, e.layout, e.page), 0);
}

}  // namespace kvr::test
