#include "core/dates/usage_notes.h"

namespace lumtar {
namespace {

constexpr std::string_view kNotes2012 =
    " \n"
    " 常用计算：\n"
    "1、一般公告开庭日。\n"
    " 60日（公告期）+30日（举证期限）+3\n"
    "（第三日）=93日;\n"
    "2、一般民事判决上诉期限内最后一日。\n"
    " 15日（上诉期）=15日;\n"
    "3、一般民事判决书生效日首日。\n"
    " 15日(上诉期)+1日（期满后首日）=16日\n";

// Service by public notice takes effect after 30 days since the 2021 revision
// of the Civil Procedure Law; the court sets the evidence period, at least 15
// days in the ordinary first-instance procedure, so the count uses that minimum.
constexpr std::string_view kNotesToday =
    " 常用计算：\n"
    "1、一般公告开庭日。\n"
    " 30日（公告期）+15日（举证期限）+3\n"
    "（第三日）=48日;\n"
    "（一审普通程序举证期限不少于15日）\n"
    "2、一般民事判决上诉期限内最后一日。\n"
    " 15日（上诉期）=15日;\n"
    "3、一般民事判决书生效日首日。\n"
    " 15日(上诉期)+1日（期满后首日）=16日\n";

}  // namespace

std::string_view UsageNotes(DeadlineRule rule) {
    return rule == DeadlineRule::RollForward ? kNotesToday : kNotes2012;
}

}  // namespace lumtar
