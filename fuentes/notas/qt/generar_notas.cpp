// Builds the user notes "REPORTE SOKAV.PDF" from their Markdown sources at build time:
//
//   generar_notas CARPETA SALIDA.pdf
//
// Every *.md file of CARPETA is read as UTF-8, in the lexical order of the file names,
// joined with a blank line between files, laid out as one rich-text document and printed to
// SALIDA.pdf on A4 pages. Runs without a display.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: generar_notas CARPETA SALIDA.pdf\n");
        return 2;
    }
    // Fonts and page layout need a GUI application, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    const QStringList nombres =
        carpeta.entryList({QStringLiteral("*.md")}, QDir::Files | QDir::Readable, QDir::Name);
    if (nombres.isEmpty()) {
        std::fprintf(stderr, "generar_notas: no hay archivos .md en %s\n", argv[1]);
        return 1;
    }
    QString texto;
    for (const QString& nombre : nombres) {
        QFile f(carpeta.filePath(nombre));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "generar_notas: no se pudo leer %s\n", qPrintable(f.fileName()));
            return 1;
        }
        texto += QString::fromUtf8(f.readAll());
        texto += QStringLiteral("\n\n");
    }

    QTextDocument documento;
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setStyleHint(QFont::SansSerif);
    letra.setPointSizeF(9.5);
    documento.setDefaultFont(letra);
    documento.setDefaultStyleSheet(QStringLiteral("code { font-family: 'DejaVu Sans Mono'; }"));
    documento.setMarkdown(texto, QTextDocument::MarkdownDialectGitHub);

    const QString salida = QString::fromLocal8Bit(argv[2]);
    QPdfWriter pdf(salida);
    pdf.setTitle(QStringLiteral("Sokav - Notas para el usuario"));
    pdf.setCreator(QStringLiteral("Sokav"));
    pdf.setResolution(300);
    // The document lays itself out with margins of its own (2 cm) inside the page.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    documento.print(&pdf);
    if (!QFile::exists(salida)) {
        std::fprintf(stderr, "generar_notas: no se pudo escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
