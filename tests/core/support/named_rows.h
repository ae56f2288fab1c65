#pragma once
// A row of a parameterised table prints as its name, so a failing row reads
// as what it checks rather than as a dump of its bytes. A test file brings it
// into the namespace of its rows with `using test::PrintTo;`.

#include <concepts>
#include <ostream>
#include <string_view>

namespace lumtar::test {

template <class Row>
    requires requires(const Row& row) {
        { row.name } -> std::convertible_to<std::string_view>;
    }
void PrintTo(const Row& row, std::ostream* os) {
    *os << std::string_view(row.name);
}

}  // namespace lumtar::test
