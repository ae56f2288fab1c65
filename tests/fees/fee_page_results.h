#pragma once
// The three result captions of the pages "受理费" and "申请费", as the fee
// page tests of every release read them.

#include <QAbstractButton>
#include <QStringList>
#include <initializer_list>

#include "support/test_support.h"

namespace lumtar::test {

inline QStringList Captions(const MainWindowFixture& f, std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* name : names) out << f.find<QAbstractButton>(name)->text();
    return out;
}

inline QStringList AcceptanceResults(const MainWindowFixture& f) {
    return Captions(f, {"SpeedButton3", "SpeedButton5", "SpeedButton6"});
}

inline QStringList ApplicationResults(const MainWindowFixture& f) {
    return Captions(f, {"SpeedButton4", "SpeedButton7", "SpeedButton8"});
}

}  // namespace lumtar::test
