#include "app/acumulacion.h"
#include "app/main_form.h"
#include "graphs/dibujo_seccion.h"
#include "graphs/listas_graficos.h"

namespace sokav {

void TMainForm::ReconstruirListasGraficos() {
    for (IdListaGrafico id : TodasLasListas)
        ListaValores(DatosDe(id).control).Vaciar();
    for (IdListaGrafico id : TodasLasListas) {
        TListaGrafico& lista = ListaValores(DatosDe(id).control);
        for (const MetodoGraficable& m : MetodosGraficables(id, Motor))
            lista.Agregar(m.texto, m.valor);
    }
    RefrescarCombosAcumulacion(*this);
}

namespace {

// Draws the selected entry of a list (the first one when none is selected); an empty
// list leaves the graph window as it is.
void AbrirGrafico(TMainForm& f, IdListaGrafico id) {
    const DatosListaGrafico& datos = DatosDe(id);
    TListaGrafico& lista = f.ListaValores(datos.control);
    if (lista.Count() == 0)
        return;
    if (lista.ItemIndex() < 0)
        lista.SetItemIndex(0);
    const EntradaGrafico& entrada = lista.Entradas().at(lista.ItemIndex());
    f.Grafico.SetTitulo(std::string(datos.prefijo) + entrada.Texto);
    f.Grafico.Mostrar();
    f.Grafico.Dibujar(DibujarSeccion(datos.tipo, entrada.Valor->Valor, f.Motor));
}

} // namespace

void TMainForm::Button1Click(Emisor) {
    AbrirGrafico(*this, IdListaGrafico::Loc);
}
void TMainForm::Button2Click(Emisor) {
    AbrirGrafico(*this, IdListaGrafico::Lat);
}
void TMainForm::Button3Click(Emisor) {
    AbrirGrafico(*this, IdListaGrafico::Sed);
}
void TMainForm::Button4Click(Emisor) {
    AbrirGrafico(*this, IdListaGrafico::Conf);
}
void TMainForm::Button5Click(Emisor) {
    AbrirGrafico(*this, IdListaGrafico::T);
}
void TMainForm::Button6Click(Emisor) {
    AbrirGrafico(*this, IdListaGrafico::C);
}
void TMainForm::Button7Click(Emisor) {
    AbrirGrafico(*this, IdListaGrafico::G);
}

} // namespace sokav
