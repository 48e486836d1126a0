#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

// Each test program starts from no stored window placement: the test settings store
// outlives the run, and a placement left by an earlier run would move the window.
inline void EmpezarSinColocacionGuardada() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
              QStringLiteral("TMainForm"))
        .clear();
}
