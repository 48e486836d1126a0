// The notes document built beside the executables: a PDF whose text (as pdftotext reads
// it) has, under each scour tab's heading, a heading for every method that tab can show.

#include "graphs/listas_graficos.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <set>

using namespace sokav;

namespace {

const QString Pdf = QStringLiteral(SOKAV_DIR_BINARIOS "/REPORTE SOKAV.PDF");

QString TextoDelPdf() {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    // Ligatures (the "fl" of "Confluencia") come back as their letters; a page break is a
    // line break.
    return QString::fromUtf8(p.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC)
        .replace(QLatin1Char('\f'), QLatin1Char('\n'));
}

// Engine states that, between them, bring every method of every list into its list.
std::vector<EstadoMotor> Casos() {
    EstadoMotor granular;
    granular.LechoVivoM = granular.LechoVivoP = true;
    granular.ConContraccion = granular.ConPilas = granular.ConConfluencia = true;
    granular.rm = 0.5;
    granular.HayBarras = granular.HayDunas = true;
    granular.Curvo = true;
    granular.Rc = 100;
    granular.AvanceMeandro = granular.RichardsonCalculado = true;
    EstadoMotor cohesivo;
    cohesivo.CohesivoM = cohesivo.CohesivoP = true;
    cohesivo.Vm = cohesivo.Vp = 2;
    cohesivo.Vcompm = cohesivo.Vcompp = 1;
    cohesivo.ConContraccion = true;
    cohesivo.rm = 1;
    EstadoMotor recto; // straight reach: the talweg methods and bank stability
    EstadoMotor porGrado;
    porGrado.Curvo = true;
    return {granular, cohesivo, recto, porGrado};
}

} // namespace

class PruebaNotasPdf : public QObject {
    Q_OBJECT

  private slots:
    void elPdfEstaJuntoALosEjecutables() {
        QFile f(Pdf);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(Pdf));
        QVERIFY(f.read(5) == "%PDF-");
        QVERIFY(f.size() > 20000);
    }

    void cadaMetodoDeErosionTieneSuTituloBajoSuPestana() {
        const QString texto = TextoDelPdf();
        QVERIFY2(!texto.isEmpty(), "pdftotext no leyó el documento");
        const QStringList lineas = texto.split(QLatin1Char('\n'));

        // Where each tab's section begins, in the order of the document.
        std::vector<std::pair<int, IdListaGrafico>> inicios;
        for (IdListaGrafico id : TodasLasListas) {
            const QString titulo = QStringLiteral("Pestaña «%1»")
                                       .arg(QString::fromUtf8(DatosDe(id).pestana).trimmed());
            const int i = lineas.indexOf(titulo);
            QVERIFY2(i >= 0, qPrintable(titulo));
            inicios.emplace_back(i, id);
        }
        std::sort(inicios.begin(), inicios.end());

        for (size_t k = 0; k < inicios.size(); ++k) {
            const auto [desde, id] = inicios[k];
            const int hasta = k + 1 < inicios.size() ? inicios[k + 1].first : lineas.size();
            const QStringList seccion = lineas.mid(desde, hasta - desde);
            std::set<std::string> metodos;
            for (const EstadoMotor& e : Casos())
                for (const MetodoGraficable& m : MetodosGraficables(id, e))
                    metodos.insert(m.texto);
            QVERIFY(!metodos.empty());
            for (const std::string& m : metodos)
                QVERIFY2(seccion.contains(QString::fromStdString(m)),
                         qPrintable(QString::fromUtf8(DatosDe(id).pestana) + QStringLiteral(": ") +
                                    QString::fromStdString(m)));
        }
        QVERIFY(lineas.contains(QStringLiteral("Erosión limitada por acorazamiento")));
    }

    void explicaHallazgosArchivoYLineaDeOrdenes() {
        const QString texto = TextoDelPdf().simplified();
        for (const char* t :
             {"Hay acorazamiento en el cauce", "Hay barras en el cauce", "Hay dunas en el cauce",
              "Hay erosión lateral por avance de meandro", "Hay erosión lateral en cauce recto",
              "Lecho vivo en cauce", "Error: No convergió erosión lateral",
              "Archivo de estudio (.skv)", "sokav-calc ejemplos/puente.skv", "grafico=LISTA:N"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
    }
};

QTEST_MAIN(PruebaNotasPdf)
#include "notas_pdf_test.moc"
