#include "barrido/plan_casos.h"

#include <gtest/gtest.h>

namespace sokav {
namespace {

TEST(EjeBarrido, ReadsRangesAndRefusesWhatCannotBeSwept) {
    const EjeBarrido e = LeerEjeBarrido("euQd=1000:5000:5");
    EXPECT_EQ(e.control, "euQd");
    EXPECT_EQ(e.desde, 1000);
    EXPECT_EQ(e.hasta, 5000);
    EXPECT_EQ(e.pasos, 5);
    EXPECT_FALSE(e.logaritmico);
    const EjeBarrido l = LeerEjeBarrido("eud50m=log:0.1:10:3");
    EXPECT_TRUE(l.logaritmico);
    EXPECT_EQ(l.desde, 0.1);
    EXPECT_EQ(LeerEjeBarrido("euTa=-5:1e1:2").desde, -5);

    for (const char* malo : {"euQd", "=1:2:3", "euQd=1:2", "euQd=1:2:3:4", "euQd=a:2:3",
                             "euQd=1:2:0", "euQd=1:2:-1", "euQd=1:2:2.5", "euQd=1,5:2:3",
                             "euQd=log:0:10:3", "euQd=log:-1:10:3", "euQd=1:2:99999999999"})
        EXPECT_THROW(LeerEjeBarrido(malo), ErrorBarrido) << malo;
}

TEST(EjeBarrido, ValuesRunFromFirstToExactlyLastAndAreTypedWithoutNoise) {
    EXPECT_EQ(ValoresEje(LeerEjeBarrido("x=1000:5000:5")),
              (std::vector<double>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(ValoresEje(LeerEjeBarrido("x=7:9:1")), std::vector<double>{7});
    EXPECT_EQ(ValoresEje(LeerEjeBarrido("x=5:1:3")), (std::vector<double>{5, 3, 1}));
    const auto g = ValoresEje(LeerEjeBarrido("x=log:1:1000:4"));
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0], 1);
    EXPECT_NEAR(g[1], 10, 1e-12);
    EXPECT_NEAR(g[2], 100, 1e-10);
    EXPECT_EQ(g[3], 1000);

    std::vector<std::string> textos;
    for (double v : ValoresEje(LeerEjeBarrido("x=0:0.3:4")))
        textos.push_back(TextoTecleado(v));
    EXPECT_EQ(textos, (std::vector<std::string>{"0", "0.1", "0.2", "0.3"}));
    EXPECT_EQ(TextoTecleado(0.00001), "1e-05");
    EXPECT_EQ(TextoTecleado(-2.5), "-2.5");
}

TEST(PlanDeBarrido, GridTakesEveryCombinationFirstAxisSlowest) {
    const PlanCasos p =
        PlanDeBarrido({LeerEjeBarrido("euQd=1:3:3"), LeerEjeBarrido("eud50m=0.5:1:2")});
    EXPECT_EQ(p.entradas, (std::vector<std::string>{"euQd", "eud50m"}));
    EXPECT_FALSE(p.conNombre);
    std::vector<std::string> filas;
    for (const Caso& c : p.casos)
        filas.push_back(*c.textos[0] + "/" + *c.textos[1]);
    EXPECT_EQ(filas, (std::vector<std::string>{"1/0.5", "1/1", "2/0.5", "2/1", "3/0.5", "3/1"}));

    EXPECT_THROW(PlanDeBarrido({LeerEjeBarrido("euQd=1:3:3"), LeerEjeBarrido("euQd=1:2:2")}),
                 ErrorBarrido);
    EXPECT_THROW(PlanDeBarrido({LeerEjeBarrido("a=1:2:10000"), LeerEjeBarrido("b=1:2:10000")}),
                 ErrorBarrido);
}

TEST(TablaCasos, ReadsNamesQuotesSeparatorsAndEmptyCells) {
    const PlanCasos p = LeerTablaCasos("\xEF\xBB\xBF"
                                       "euQd,caso, eud50m\r\n"
                                       "4000,Q100,0.5\r\n"
                                       "\r\n"
                                       "\"6,000.5\",\"Q \"\"500\"\"\",\n"
                                       "  7e3 , Q1000 ,\"1\"\n",
                                       "casos.csv");
    EXPECT_EQ(p.entradas, (std::vector<std::string>{"euQd", "eud50m"}));
    ASSERT_TRUE(p.conNombre);
    ASSERT_EQ(p.casos.size(), 3u);
    EXPECT_EQ(p.casos[0].nombre, "Q100");
    EXPECT_EQ(p.casos[0].linea, 2);
    EXPECT_EQ(p.casos[0].textos, (std::vector<std::optional<std::string>>{"4000", "0.5"}));
    EXPECT_EQ(p.casos[1].nombre, "Q \"500\"");
    EXPECT_EQ(p.casos[1].linea, 4);
    EXPECT_EQ(p.casos[1].textos,
              (std::vector<std::optional<std::string>>{"6,000.5", std::nullopt}));
    EXPECT_EQ(p.casos[2].nombre, "Q1000");
    EXPECT_EQ(p.casos[2].textos, (std::vector<std::optional<std::string>>{"7e3", "1"}));

    const PlanCasos pc = LeerTablaCasos("euQd;eunm\n4000;0.03\n", "x.csv");
    EXPECT_FALSE(pc.conNombre);
    EXPECT_EQ(pc.casos.at(0).textos, (std::vector<std::optional<std::string>>{"4000", "0.03"}));
}

TEST(TablaCasos, AnUnusableTableNamesFileLineAndColumn) {
    struct Caso {
        const char* contenido;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "t.csv: la tabla de casos está vacía"},
        {"\n\n", "t.csv: la tabla de casos está vacía"},
        {"euQd\n", "t.csv: la tabla de casos no tiene ningún caso"},
        {"caso\nQ1\n", "t.csv: la tabla de casos no nombra ningún campo"},
        {"euQd,,eunm\n1,2,3\n", "t.csv, línea 1, columna 2: falta el nombre del control"},
        {"euQd,euQd\n1,2\n", "t.csv, línea 1, columna 2: la columna 'euQd' está repetida"},
        {"caso,euQd,caso\n1,2,3\n", "t.csv, línea 1, columna 3: la columna 'caso' está repetida"},
        {"euQd,eunm\n1,2\n3\n", "t.csv, línea 3: tiene 1 celdas y la cabecera 2"},
        {"euQd,eunm\n1,2\n3,4,5\n", "t.csv, línea 3: tiene 3 celdas y la cabecera 2"},
        {"euQd,eunm\n1,2\n4000,abc\n", "t.csv, línea 3, columna eunm: 'abc' no es un número"},
        {"euQd\n1..5\n", "t.csv, línea 2, columna euQd: '1..5' no es un número"},
        {"euQd;eunm\n1,5;2\n", "t.csv, línea 2, columna euQd: '1,5' no es un número (la coma "
                               "separa los miles; el separador decimal es el punto)"},
        {"euQd\n\"4000\n", "t.csv, línea 2: faltan las comillas que cierran"},
        {"euQd\n\"4000\"x\n", "t.csv, línea 2: texto después de unas comillas que cierran"},
    };
    for (const Caso& c : casos) {
        try {
            LeerTablaCasos(c.contenido, "t.csv");
            ADD_FAILURE() << "sin error: " << c.contenido;
        } catch (const ErrorBarrido& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje) << c.contenido;
        }
    }
    // Thousands grouped as the field reads them are fine.
    EXPECT_NO_THROW(LeerTablaCasos("euQd\n\"1,000,000.5\"\n\"-2,500\"\n", "t.csv"));
}

} // namespace
} // namespace sokav
