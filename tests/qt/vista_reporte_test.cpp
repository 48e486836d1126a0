// The Reporte tab's view and its printing on the offscreen platform: the document is
// kept while the report is unchanged, laid out as the RTF says, printed on the
// report's page without anything added, and a damaged template gives a message.

#include "app/qt/ventana_principal.h"
#include "project/archivo_proyecto.h"
#include "report/qt/documento_reporte_qt.h"
#include "report/qt/paginas_reporte_qt.h"
#include "report/qt/vista_reporte_qt.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

using namespace sokav;

namespace {

std::string Repetir(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// The filled report of the bridge example, as the Reporte tab makes it.
std::string ReportePuente() {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f(persona, grafico, reporte, SOKAV_DIR_FUENTE "/recursos/");
    f.FormCreate();
    persona.Archivos.push_back(std::string(SOKAV_DIR_FUENTE "/ejemplos/puente.skv"));
    f.Gesto([&] { CargarArchivoExecute(f); });
    f.MostrarPestana("TabSheet5");
    return reporte.Contenido;
}

// Prints a read report to a PDF file with its own page and returns the text of each
// page as pdftotext reads it back.
QStringList PaginasImpresas(const DocumentoRtf& rtf, const QString& pdf, int* paginas = nullptr) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    impresora.setPageLayout(DisenoPagina(rtf.Pagina));
    const int n = ImprimirDocumento(rtf, impresora);
    if (paginas)
        *paginas = n;
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    texto.waitForFinished(30000);
    QStringList hojas = QString::fromUtf8(texto.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!hojas.isEmpty() && hojas.last().trimmed().isEmpty())
        hojas.removeLast();
    return hojas;
}

int PaginaDe(const QStringList& hojas, const QString& palabra) {
    const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(palabra));
    for (int i = 0; i < hojas.size(); ++i)
        if (hojas[i].contains(re))
            return i;
    return -1;
}

} // namespace

class PruebaVistaReporte : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) == 0,
                 "pdftotext (poppler-utils) is needed");
    }

    // Showing the same report again rebuilds nothing; a different one is built apart
    // and swapped in.
    void documentoGuardadoMientrasNoCambia() {
        const std::string uno = R"({\rtf1 uno\par})";
        const std::string dos = R"({\rtf1 dos\par})";
        VistaReporteQt vista;
        QVERIFY(vista.CargarRtf(uno).empty());
        QTextDocument* documento = vista.document();
        QSignalSpy cambios(documento, &QTextDocument::contentsChange);
        vista.SetSoloLectura(false);
        QVERIFY(vista.CargarRtf(uno).empty());
        vista.SetSoloLectura(true);
        QCOMPARE(vista.document(), documento);
        QCOMPARE(cambios.count(), 0);
        QCOMPARE(vista.toPlainText(), QStringLiteral("uno"));

        vista.Limpiar();
        QVERIFY(vista.toPlainText().isEmpty());
        QVERIFY(vista.CargarRtf(uno).empty());
        QCOMPARE(vista.document(), documento);
        QCOMPARE(cambios.count(), 0);

        QVERIFY(vista.CargarRtf(dos).empty());
        QVERIFY(vista.document() != documento);
        QCOMPARE(vista.toPlainText(), QStringLiteral("dos"));
    }

    // Text, tables and spacers as the RTF says, whatever the view's width.
    void disposicionComoDiceElRtf() {
        const std::string rtf =
            R"({\rtf1\paperw11906\margl1418\margr1418{\fonttbl{\f0 Times New Roman;}})"
            R"(\pard\plain\fs22 )" +
            Repetir("palabra ", 200) +
            R"(\par\trowd\trgaph70\clbrdrt\brdrs\clvertalc\cellx6237\clbrdrt\brdrs\cellx9070)"
            R"(\pard\plain\intbl\fs20 uno\line dos\cell\pard\intbl x\cell\row)"
            R"(\pard\plain\intbl\fs20 tres\cell\pard\intbl z\cell\row)"
            R"(\pard\plain\sa60\fs8\par)"
            R"(\trowd\trgaph70\cellx9070\pard\plain\intbl\fs20 y\cell\row})";
        const qreal px = PixelesPorTwip();
        VistaReporteQt vista;
        vista.resize(300, 400);
        vista.show();
        QVERIFY(vista.CargarRtf(rtf).empty());
        QTextDocument* d = vista.document();
        const QTextLine primera = d->begin().layout()->lineAt(0);
        const int letras = primera.textLength();
        vista.resize(1200, 400);
        QApplication::processEvents();
        QCOMPARE(d->begin().layout()->lineAt(0).textLength(), letras);
        QVERIFY(primera.naturalTextWidth() <= (11906 - 2 * 1418) * px + 0.5);
        QVERIFY(primera.naturalTextWidth() > (11906 - 2 * 1418) * px - 60);

        QTextTable* tabla = nullptr;
        QTextBlock separador;
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            QTextTable* t = QTextCursor(b).currentTable();
            if (t && !tabla)
                tabla = t;
            else if (!t && tabla && !separador.isValid())
                separador = b;
        }
        QVERIFY(tabla);
        const QTextTableCellFormat celda = tabla->cellAt(0, 0).format().toTableCellFormat();
        QCOMPARE(celda.topPadding(), 0.0);
        QCOMPARE(celda.bottomPadding(), 0.0);
        QCOMPARE(celda.leftPadding(), 70 * px);
        QCOMPARE(celda.rightPadding(), 70 * px);
        QCOMPARE(celda.verticalAlignment(), QTextCharFormat::AlignMiddle);
        QCOMPARE(tabla->cellAt(0, 1).format().toTableCellFormat().verticalAlignment(),
                 QTextCharFormat::AlignTop);

        // A row is as high as its text and one rule: no padding above or below.
        auto* disposicion = d->documentLayout();
        auto arriba = [&](int fila) {
            return disposicion->blockBoundingRect(
                tabla->cellAt(fila, 0).firstCursorPosition().block());
        };
        QVERIFY2(arriba(1).top() - arriba(0).top() <= arriba(0).height() + 1.5,
                 qPrintable(QStringLiteral("%1 %2").arg(arriba(1).top()).arg(arriba(0).top())));
        const QRectF marco = disposicion->frameBoundingRect(tabla);
        // The table spans the text width from the row's left.
        QVERIFY2(qAbs(marco.width() - 9070 * px) <= 3,
                 qPrintable(QString::number(marco.width()) + " " + QString::number(9070 * px)));

        // The spacer between the tables keeps its 4-point line and its space after.
        QVERIFY(separador.isValid());
        QVERIFY(separador.text().isEmpty());
        QCOMPARE(separador.charFormat().fontPointSize(), 4.0);
        QCOMPARE(separador.blockFormat().bottomMargin(), 60 * px);
        QVERIFY(QTextCursor(separador.next()).currentTable() != nullptr);
    }

    // The bridge report on paper: the page count of a word processor, nothing added
    // at the foot of a page, and the findings indented.
    void reporteImpreso() {
        QTemporaryDir carpeta;
        const DocumentoRtf rtf = LeerRtf(ReportePuente());
        int paginas = 0;
        const QStringList hojas = PaginasImpresas(rtf, carpeta.filePath("r.pdf"), &paginas);
        QCOMPARE(hojas.size(), paginas);
        for (int i = 0; i < hojas.size(); ++i) {
            QStringList lineas = hojas[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
                lineas.removeLast();
            QVERIFY(!lineas.isEmpty());
            QVERIFY2(
                !lineas.last().trimmed().contains(QRegularExpression(QStringLiteral("^\\d+$"))),
                qPrintable(lineas.last()));
        }
        // Headings kept with what follows them.
        for (const QString& titulo : {QStringLiteral("Geometría"), QStringLiteral("Sedimento"),
                                      QStringLiteral("Acorazamiento:")}) {
            for (int i = 0; i < hojas.size(); ++i) {
                QStringList lineas = hojas[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                QVERIFY2(!lineas.last().contains(titulo), qPrintable(titulo));
            }
        }

        // pdftotext -bbox gives each word's left edge: a finding starts 18 points (\li360)
        // right of the label above it.
        QProcess cajas;
        cajas.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), carpeta.filePath("r.pdf"), QStringLiteral("-")});
        cajas.waitForFinished(30000);
        const QString html = QString::fromUtf8(cajas.readAllStandardOutput());
        auto izquierda = [&html](const QString& palabra) {
            const QRegularExpression re(
                QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(palabra));
            const auto m = re.match(html);
            return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
        };
        const double etiqueta = izquierda(QStringLiteral("Mecanismo:"));
        const double guion = izquierda(QStringLiteral("-"));
        QVERIFY(etiqueta > 0 && guion > 0);
        QVERIFY2(qAbs(guion - etiqueta - 18) < 1,
                 qPrintable(QStringLiteral("%1 %2").arg(guion).arg(etiqueta)));
    }

    // The bridge report takes as many pages as LibreOffice gives the same RTF.
    void tantasPaginasComoLibreOffice() {
        if (QProcess::execute(QStringLiteral("sh"),
                              {QStringLiteral("-c"), QStringLiteral("command -v soffice")}) != 0)
            QSKIP("LibreOffice (soffice) is not installed");
        QTemporaryDir carpeta;
        const std::string reporte = ReportePuente();
        QFile rtf(carpeta.filePath(QStringLiteral("oficina.rtf")));
        QVERIFY(rtf.open(QIODevice::WriteOnly));
        rtf.write(reporte.data(), static_cast<qint64>(reporte.size()));
        rtf.close();
        QProcess oficina;
        oficina.start(QStringLiteral("soffice"),
                      {QStringLiteral("-env:UserInstallation=file://") + carpeta.filePath("perfil"),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                       QStringLiteral("--outdir"), carpeta.path(), rtf.fileName()});
        QVERIFY(oficina.waitForFinished(300000));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {carpeta.filePath(QStringLiteral("oficina.pdf"))});
        QVERIFY(info.waitForFinished(30000));
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        QVERIFY(m.hasMatch());
        int paginas = 0;
        PaginasImpresas(LeerRtf(reporte), carpeta.filePath(QStringLiteral("sokav.pdf")), &paginas);
        QCOMPARE(paginas, m.captured(1).toInt());
    }

    // Wherever the page would end, a table row is never cut and a heading kept with
    // the next paragraph goes to the page of the table it heads.
    void cortesDePagina() {
        QTemporaryDir carpeta;
        for (int relleno = 0; relleno < 14; ++relleno) {
            std::string rtf =
                R"({\rtf1\paperw6000\paperh5000\margl700\margr700\margt700\margb700 )";
            for (int i = 0; i < relleno; ++i)
                rtf += "\\pard\\plain\\fs20 relleno\\par";
            rtf += R"(\pard\plain\keepn\sb120\fs26 Titulo\par)";
            for (int i = 0; i < 12; ++i)
                rtf += "\\trowd\\trkeep\\trgaph70\\clbrdrt\\brdrs\\cellx3000\\cellx4600"
                       "\\pard\\plain\\intbl\\fs20 alto" +
                       std::to_string(i) + "\\line bajo" + std::to_string(i) +
                       "\\cell\\pard\\intbl v\\cell\\row";
            rtf += "}";
            const QStringList hojas = PaginasImpresas(
                LeerRtf(rtf), carpeta.filePath(QStringLiteral("c%1.pdf").arg(relleno)));
            QVERIFY(hojas.size() > 1);
            QCOMPARE(PaginaDe(hojas, QStringLiteral("Titulo")),
                     PaginaDe(hojas, QStringLiteral("alto0")));
            for (int i = 0; i < 12; ++i) {
                const int arriba = PaginaDe(hojas, QStringLiteral("alto%1").arg(i));
                QVERIFY(arriba >= 0);
                QCOMPARE(PaginaDe(hojas, QStringLiteral("bajo%1").arg(i)), arriba);
            }
        }
    }

    // A damaged template: the window shows what it can and says so, and lives on.
    void modeloDanadoDaUnMensaje() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("ModeloRep.rtf"));
        const struct {
            const char* caso;
            std::string rtf;
            QString visto;
        } casos[] = {
            {"fuente", R"({\rtf1{\fonttbl{\f999999999 Arial;}}Hola\par})", QStringLiteral("Hola")},
            {"llaves", "{\\rtf1 Hola" + std::string(2u << 20, '{'), QStringLiteral("Hola")},
            {"celdas",
             "{\\rtf1\\trowd" + Repetir("\\cellx100", 200000) + "\\pard\\intbl " +
                 Repetir("a\\cell ", 200000) + "\\row}",
             QStringLiteral("a")},
        };
        for (const auto& c : casos) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(c.rtf.data(), static_cast<qint64>(c.rtf.size()));
            f.close();
            PersonaGuionada persona;
            VentanaGraficoMemoria grafico;
            VentanaPrincipal v(&persona, &grafico);
            v.Formulario().CarpetaPrograma = QFile::encodeName(carpeta.path() + "/").toStdString();
            v.Arrancar();
            v.show();
            v.Gesto([&] { v.Formulario().MostrarPestana("TabSheet5"); });
            QApplication::processEvents();
            QVERIFY2(persona.Mensajes.size() == 1, c.caso);
            QVERIFY2(QString::fromStdString(persona.Mensajes[0]).contains(QStringLiteral("dañado")),
                     persona.Mensajes[0].c_str());
            auto* vista = qobject_cast<QTextBrowser*>(v.Control("JvxRichEdit1"));
            QVERIFY2(vista->toPlainText().contains(c.visto),
                     qPrintable(QString::fromUtf8(c.caso) + vista->toPlainText().left(40)));
            QVERIFY(vista->isReadOnly());
        }
    }
};

QTEST_MAIN(PruebaVistaReporte)
#include "vista_reporte_test.moc"
