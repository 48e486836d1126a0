#pragma once
// The main window's row of tabs, wrapped onto as many rows as the window's width needs
// so that every caption is readable at once: no scroll arrows, and a tab stays where it
// is when another is chosen. It is a view of a QTabWidget whose own tab bar is hidden:
// that widget keeps the pages, the captions, their colours and the current tab.

#include <QPointer>
#include <QTabWidget>
#include <QVector>
#include <QWidget>

namespace sokav {

class BarraPestanas : public QWidget {
    Q_OBJECT

  public:
    explicit BarraPestanas(QTabWidget* pestanas, QWidget* padre = nullptr);

    // Where tab i is drawn, in this widget's coordinates (empty for no such tab).
    QRect RectPestana(int i) const;
    // The tab under a point, or -1.
    int PestanaEn(const QPoint& punto) const;
    int Filas() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;

  public slots:
    // The captions or their colours changed.
    void Actualizar();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    int AnchoNatural(int i) const;
    void MedirCaptions();
    int AltoFila() const;
    // The tabs of each row, in order, for a given width.
    QVector<QVector<int>> Repartir(int ancho) const;
    void Disponer();

    QPointer<QTabWidget> pestanas_;
    QVector<QRect> rects_;
    QVector<int> anchos_;
    int filas_ = 1;
};

} // namespace sokav
