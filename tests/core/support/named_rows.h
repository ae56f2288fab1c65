#pragma once
// A row of a parameterised table is named and prints by its name, so every
// test CTest lists and every failing row reads as what it checks rather than
// as an index or a dump of its bytes. A test file brings PrintTo into the
// namespace of its rows with `using test::PrintTo;` and passes RowName as the
// last argument of INSTANTIATE_TEST_SUITE_P.

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace lumtar::test {

template <class Row>
requires requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string_view>;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << std::string_view(row.name);
}

// The name generator of a parameterised table: the row's own name.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace lumtar::test
