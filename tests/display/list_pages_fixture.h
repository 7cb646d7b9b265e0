// A model for the printed lists' pages: one list character and one line a
// unit, 40 rows a page, a fixed time stamp and the school's name in the
// header.
#pragma once

#include <ctime>

#include "../data/model_fixture.h"
#include "data/settings.h"
#include "display/list_output.h"
#include "fixed_list_stamp.h"

namespace kvr::test {

class ListPagesTest : public ModelTest {
  protected:
    explicit ListPagesTest(const char* school) : school_(school) {}
    void SetUp() override {
        ModelTest::SetUp();
        g_listStampTime = &stamp_;
        g_listCharWidth = 1;
        g_listLineHeight = 1;
        g_listRowsPerPage = 40;
        g_printAborted = 0;
        g_schoolName = school_;
    }
    void TearDown() override {
        g_listStampTime = nullptr;
        ModelTest::TearDown();
    }

  private:
    const char* school_;
    std::tm stamp_ = FixedListStamp();
};

}  // namespace kvr::test
