#include "app/recuerdo_formulario.h"

#include "app/main_form.h"

namespace sokav {

RecuerdoFormulario::RecuerdoFormulario(TMainForm& form)
    : motor_(form.Motor), advertencias_(form.Advertencias), modificado_(form.Modificado),
      activa_(form.activa_), panel_(form.panel1_.Caption()), panelRojo_(form.panel1_.Rojo()),
      panelVisible_(form.panel1_.Visible()), titulo_(form.chart1_.Titulo),
      tituloEjeX_(form.chart1_.TituloEjeX), tituloEjeY_(form.chart1_.TituloEjeY),
      serie1_(form.chart1_.Series1()), serie2_(form.chart1_.Series2()),
      flujoReporte_(form.FlujoReporte), flujoReporteCreado_(form.FlujoReporteCreado),
      rutaModelo_(form.RutaModelo) {
    for (auto& [nombre, eu] : form.cantidades_)
        cantidades_.emplace_back(eu.get(), eu->RecordarUnidades());
    for (auto& [nombre, c] : form.controles_) {
        TControl* control = c.get();
        if (auto* x = dynamic_cast<TMarcable*>(control)) {
            marcables_.push_back({x, x->Visible(), x->Caption(), x->Checked()});
        } else if (auto* x = dynamic_cast<TPestana*>(control)) {
            titulados_.push_back({x, x, x->Visible(), x->Caption(), x->Resaltada()});
        } else if (auto* x = dynamic_cast<TConTitulo*>(control)) {
            titulados_.push_back({x, nullptr, x->Visible(), x->Caption(), false});
        } else if (auto* x = dynamic_cast<TLista*>(control)) {
            listas_.push_back({x, x->Visible(), x->Items(), x->ItemIndex()});
        } else if (auto* x = dynamic_cast<TMemo*>(control)) {
            memos_.push_back({x, x->Visible(), x->Lines()});
        } else if (auto* x = dynamic_cast<TListaGrafico*>(control)) {
            ListaGrafico g{x, x->Visible(), {}, x->ItemIndex()};
            for (const EntradaGrafico& e : x->Entradas())
                g.entradas.emplace_back(e.Texto, e.Valor ? e.Valor->Valor : 0.0L);
            graficos_.push_back(std::move(g));
        }
    }
}

namespace {

void Titulo(TConTitulo& c, const std::string& caption) {
    if (c.Caption() != caption)
        c.SetCaption(caption);
}

bool MismasEntradas(const TListaGrafico& l,
                    const std::vector<std::pair<std::string, long double>>& entradas) {
    if (l.Count() != static_cast<int>(entradas.size()))
        return false;
    for (size_t i = 0; i < entradas.size(); ++i) {
        const EntradaGrafico& e = l.Entradas()[i];
        if (!e.Valor || e.Texto != entradas[i].first || e.Valor->Valor != entradas[i].second)
            return false;
    }
    return true;
}

} // namespace

void RecuerdoFormulario::Restablecer(TMainForm& form) const {
    form.Motor = motor_;
    form.Advertencias = advertencias_;
    form.Modificado = modificado_;
    form.activa_ = activa_;
    form.FlujoReporte = flujoReporte_;
    form.FlujoReporteCreado = flujoReporteCreado_;
    form.RutaModelo = rutaModelo_;

    for (const auto& [eu, memoria] : cantidades_)
        eu->RestablecerUnidades(memoria);
    for (const Marcable& m : marcables_) {
        m.control->SetVisible(m.visible);
        Titulo(*m.control, m.caption);
        m.control->RestablecerMarcado(m.marcado);
    }
    for (const ConTitulo& t : titulados_) {
        t.control->SetVisible(t.visible);
        Titulo(*t.control, t.caption);
        if (t.pestana)
            t.pestana->SetResaltada(t.resaltada);
    }
    for (const Lista& l : listas_) {
        l.control->SetVisible(l.visible);
        if (l.control->Items() != l.items)
            l.control->SetItems(l.items);
        if (l.control->ItemIndex() != l.indice)
            l.control->SetItemIndex(l.indice);
    }
    for (const Memo& m : memos_) {
        m.control->SetVisible(m.visible);
        if (m.control->Lines() != m.lineas) {
            m.control->Clear();
            for (const std::string& linea : m.lineas)
                m.control->Add(linea);
        }
    }
    for (const ListaGrafico& g : graficos_) {
        g.control->SetVisible(g.visible);
        if (!MismasEntradas(*g.control, g.entradas)) {
            g.control->Vaciar();
            for (const auto& [texto, valor] : g.entradas)
                g.control->Agregar(texto, valor);
        }
        if (g.control->ItemIndex() != g.indice)
            g.control->SetItemIndex(g.indice);
    }

    form.panel1_.SetVisible(panelVisible_);
    form.panel1_.Mostrar(panel_, panelRojo_);
    TGrafica& chart = form.chart1_;
    chart.Titulo = titulo_;
    chart.TituloEjeX = tituloEjeX_;
    chart.TituloEjeY = tituloEjeY_;
    bool mismaCurva =
        chart.Series1().size() == serie1_.size() && chart.Series2().size() == serie2_.size();
    for (size_t i = 0; mismaCurva && i < serie1_.size(); ++i)
        mismaCurva = chart.Series1()[i].X == serie1_[i].X && chart.Series1()[i].Y == serie1_[i].Y &&
                     chart.Series1()[i].Etiqueta == serie1_[i].Etiqueta;
    for (size_t i = 0; mismaCurva && i < serie2_.size(); ++i)
        mismaCurva = chart.Series2()[i].X == serie2_[i].X && chart.Series2()[i].Y == serie2_[i].Y &&
                     chart.Series2()[i].Etiqueta == serie2_[i].Etiqueta;
    if (!mismaCurva) {
        chart.Limpiar();
        for (const PuntoSerie& p : serie1_)
            chart.AgregarSerie1(p);
        for (const PuntoSerie& p : serie2_)
            chart.AgregarSerie2(p);
        chart.Listo();
    }
}

} // namespace sokav
