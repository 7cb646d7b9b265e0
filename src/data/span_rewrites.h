// When the week settings of a span change, the subject, special-subject and
// attribute files of its folder are rewritten in the current layout for the
// span's week: subject attributes the week cannot hold are cleared, every
// attribute block gets as many day lines and as many periods as the week
// has.
//
// Results: 0 rewritten, 1 read-only, no file or no temporary file, 2 a write
// failed, 3 an empty file or a bad header.
#pragma once

#include <string_view>

namespace kvr {

// The result of a rewrite of an empty file or one without a data-file
// header: it is left as it is.
inline constexpr int kBadSpanFile = 3;

// dropWeekTwoHours: the extra hours of the second week are cleared too, as
// a current span's lessons read again in a week without them are saved.
int RewriteSpanSubjectFileAt(std::string_view folder, std::string_view baseName, int weekMode,
                             int alternateSaturday, bool dropWeekTwoHours = false);
int RewriteSpanSpecialSubjectFileAt(std::string_view folder, std::string_view baseName,
                                    int weekMode, int alternateSaturday,
                                    bool dropWeekTwoHours = false);
// The twin of the second week is deleted in week mode 0 and rewritten
// otherwise (a twin that is not there is not made): 0 when every file there
// was rewritten (or removed), else the first file's result or the twin's.
int RewriteSpanAttributeFilesAt(std::string_view folder, std::string_view baseName, int weekMode,
                                int alternateSaturday, int daysPerWeek, int periods);

// The attribute a subject may keep in a span's week: 0 when it names a time
// the week does not have.
int AttributeForWeek(int attribute, int weekMode, int alternateSaturday);

}  // namespace kvr
