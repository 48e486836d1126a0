#include "app/qt/persona_qt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

namespace sokav {

QString FiltroDialogo(const std::string& filtro) {
    const QStringList partes = QString::fromStdString(filtro).split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i] + QStringLiteral(" (") + partes[i + 1] + QLatin1Char(')');
    return filtros.join(QStringLiteral(";;"));
}

void PersonaQt::Mensaje(const std::string& texto) {
    // A wait cursor left by a long gesture must not hide the box's pointer.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox::critical(ventana_, QApplication::applicationName(), QString::fromStdString(texto),
                          QMessageBox::Ok);
    QApplication::restoreOverrideCursor();
}

bool PersonaQt::PreguntaSiNo(const std::string& texto) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto respuesta = QMessageBox::question(
        ventana_, QApplication::applicationName(), QString::fromStdString(texto),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    QApplication::restoreOverrideCursor();
    return respuesta == QMessageBox::Yes;
}

std::optional<std::string> PersonaQt::ElegirArchivo(const std::string& filtro,
                                                    const std::string& extension, bool grabar) {
    QFileDialog dialogo(ventana_);
    dialogo.setNameFilter(FiltroDialogo(filtro));
    dialogo.setDefaultSuffix(QString::fromStdString(extension));
    if (grabar) {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        // The form asks its own question before replacing a file.
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    }
    const QString estudio = estudio_ ? QFile::decodeName(estudio_().c_str()) : QString();
    if (!estudio.isEmpty()) {
        const QFileInfo archivo(estudio);
        dialogo.setDirectory(archivo.absolutePath());
        if (grabar)
            dialogo.selectFile(archivo.fileName());
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialogo.selectedFiles().front()).toStdString();
}

std::optional<std::string> PersonaQt::ArchivoParaAbrir(const std::string& filtro,
                                                       const std::string& extension) {
    return ElegirArchivo(filtro, extension, false);
}

std::optional<std::string> PersonaQt::ArchivoParaGrabar(const std::string& filtro,
                                                        const std::string& extension) {
    return ElegirArchivo(filtro, extension, true);
}

// A missing document or a desktop without a viewer shows nothing.
void PersonaQt::AbrirDocumento(const std::string& ruta) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(ruta.c_str())));
}

} // namespace sokav
