/*
 * Launches a calculator as a detached process, ignoring the owner and whether the start succeeded.
 */
#include "ui/calculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace lumtar {

void StartCalculator(QWidget*) {
#ifdef Q_OS_WIN
    QProcess::startDetached(QStringLiteral("C:\\WINDOWS\\system32\\calc.exe"), {});
#else
    const QStringList candidates = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
        QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    // The first name found on PATH wins; when none is found the function returns with nothing
    // started.
    for (const QString& name : candidates) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {});
            return;
        }
    }
#endif
}

}  // namespace lumtar
