// The expert screen's tables (see ExpertTopics.h).

#include "shell/screens/ExpertTopics.h"

namespace shell {

namespace {
// Holds the expert screen's layout as two constant tables, one of button rectangles and one of
// pictures with their hot spots. Each table is built on the first call of its function and handed
// out by reference, so callers share one copy that lasts until the program ends. The helper here
// keeps the rows short; its arguments run left, top, right, bottom.
constexpr platform::Rect r(int left, int top, int right, int bottom)
{
    return platform::Rect{left, top, right, bottom};
}
} // namespace

// Five buttons lie in the row from y 60 to 80 and six in the row from 85 to 105. No two rectangles
// overlap, so a point belongs to at most one button.
const std::array<ExpertCategoryRect, 11>& ExpertCategoryRects()
{
    static const std::array<ExpertCategoryRect, 11> rects = {{
        {r(11, 60, 140, 80), ""},
        {r(141, 60, 252, 80), ""},
        {r(254, 60, 328, 80), ""},
        {r(329, 60, 419, 80), ""},
        {r(424, 60, 532, 80), ""},
        {r(11, 85, 80, 105), ""},
        {r(82, 85, 142, 105), ""},
        {r(143, 85, 210, 105), ""},
        {r(211, 85, 335, 105), ""},
        {r(337, 85, 417, 105), ""},
        {r(419, 85, 541, 105), ""},
    }};
    return rects;
}

// Hot spots are relative to the picture, so a hit test has to take ExpertTopicOrigin into account:
// COM042 at (11, 16) to (271, 36) lies at (289, 151) to (549, 171) in the window.
const std::array<ExpertTopic, 11>& ExpertTopics()
{
    // Within a topic the hot spots run from top to bottom without overlapping, which is not always
    // the order of their names: CON042 stands above CON041. The array size is fixed at 11: an
    // extra row does not compile, but a missing one compiles and leaves a null picture name.
    static const std::array<ExpertTopic, 11> topics = {{
        {"COMMON.BMP",
         {{"COM042", r(11, 16, 271, 36)},
          {"COM043", r(11, 43, 217, 64)},
          {"COM044", r(11, 71, 216, 92)},
          {"COM045", r(11, 99, 277, 134)}}},
        {"CREDIT.BMP",
         {{"CON038", r(8, 12, 180, 32)},
          {"CON039", r(8, 40, 177, 60)},
          {"CON040", r(8, 68, 256, 89)},
          {"CON042", r(8, 96, 230, 116)},
          {"CON041", r(8, 122, 263, 160)}}},
        {"CORPRATE.BMP",
         {{"CORP036", r(9, 11, 250, 48)},
          {"CORP037", r(9, 53, 254, 90)},
          {"CORP033", r(9, 95, 283, 132)},
          {"CORP034", r(9, 137, 271, 174)}}},
        {"EMPLOYEE.BMP",
         {{"EM026", r(5, 14, 260, 34)},
          {"EM027", r(5, 42, 254, 80)},
          {"EM028", r(5, 84, 284, 119)},
          {"EM029", r(5, 126, 269, 162)},
          {"EM030", r(5, 169, 246, 189)}}},
        {"PLANNING.BMP",
         {{"EP002", r(4, 6, 179, 28)},
          {"EP003", r(4, 34, 224, 56)},
          {"EP007", r(4, 63, 227, 82)},
          {"EP004", r(4, 90, 289, 110)},
          {"EP005", r(4, 119, 228, 139)},
          {"EP006", r(4, 147, 272, 166)},
          {"EP008", r(4, 174, 236, 195)}}},
        {"FINANCES.BMP", {{"FI0321", r(8, 15, 225, 34)}, {"FI0322", r(8, 42, 243, 78)}, {"FI031", r(8, 84, 247, 121)}}},
        {"HMEDICAL.BMP",
         {{"HM021", r(3, 5, 243, 39)},
          {"HM018", r(3, 46, 216, 67)},
          {"HM017", r(3, 73, 269, 109)},
          {"HM020", r(3, 115, 244, 152)},
          {"HM019", r(3, 158, 260, 193)}}},
        {"PERSONAL.BMP",
         {{"FAM009", r(3, 13, 192, 49)},
          {"FAM010", r(3, 54, 251, 91)},
          {"FAM011", r(3, 99, 270, 119)},
          {"FAM012", r(3, 124, 278, 161)}}},
        {"ATTORNEY.BMP",
         {{"POA013", r(4, 14, 185, 35)},
          {"POA014", r(4, 42, 222, 63)},
          {"POA016", r(4, 69, 218, 107)},
          {"POA015", r(4, 111, 265, 161)}}},
        {"PROPERTY.BMP",
         {{"RE022", r(7, 10, 186, 31)},
          {"RE023", r(7, 38, 225, 75)},
          {"RE024", r(7, 80, 260, 115)},
          {"RE025", r(7, 121, 263, 159)},
          {"RE026", r(7, 164, 276, 186)}}},
        {"ABOUT.BMP", {{"INTRO001", r(1, 10, 271, 172)}}},
    }};
    return topics;
}

} // namespace shell
