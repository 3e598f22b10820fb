#pragma once
// The two window assistants as page sequences: "Assistent für Fenstertypen" that enters equal
// windows from a window shape, and the one that derives a window build-up from the dimensions
// of a framed window with its sketch. Both compute through envelope/FensterAssistent*.

#include "envelope/FensterAssistent.h"
#include "envelope/FensterAssistent2.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TMemTable;

// The number filter of the assistants' edits (property "Tag" below 0): "." becomes ",", only
// digits, "," and backspace pass, and edits with Tag −1 (counts) refuse "," too. True when the
// key was taken.
bool FaNumberKeyFilter(QLineEdit* edit, QKeyEvent* key);

// The material values of page 3 of both assistants, with "Datenbank durchsuchen".
class TFaVerglasungPage : public QWidget {
    Q_OBJECT
public:
    explicit TFaVerglasungPage(QWidget* parent, bool mitName);
    void Show(const TFaVerglasung& v);
    // "0" into empty Up, Psip and dU, then the eight values; false when one does not read.
    bool Read(TFaVerglasung& v);

    QLineEdit* edtName = nullptr;
    QComboBox *cbUg, *cbUf, *cbPsig, *cbUp, *cbPsip;
    QLineEdit *edtG, *edtTD65, *edtDU;
    QPushButton* btnSuchen;
};

// The page sequence of both assistants: "<< Zurück", "Weiter >>" and the end button, which
// cancels on every page but the last and finishes there; leaving a page runs its check.
class TFaSeitenDialog : public QDialog {
    Q_OBJECT
public:
    void Weiter();
    void Zurueck();
    int Seite() const;
    // The checks of leaving a page; false keeps it.
    virtual bool PageLeave(int page) = 0;

    QStackedWidget* PageManager;
    QPushButton *btnZurueck = nullptr, *btnWeiter = nullptr, *btnEnde = nullptr;

protected:
    TFaSeitenDialog(QWidget* parent, const QString& name);
    // Once the pages are there: the buttons, and the number filter on every edit.
    void FinishPages();
    virtual void PageChanged();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TfrmFensterAssistent : public TFaSeitenDialog {
    Q_OBJECT
public:
    // ftyp holds the shapes; the element and build-up lists come from the variant, the window
    // table is asked for names already taken.
    TfrmFensterAssistent(QWidget* parent, TMemTable& ftyp, const TMemTable& flaechen, const TMemTable& aufbau,
                         const TMemTable& fenster);

    // "Datenbank durchsuchen": the catalogue window's values, false when none was chosen. Unset,
    // the button is disabled.
    std::function<bool(TFaVerglasung&)> DatenbankSuchen;

    // The entries, read when the pages were left.
    const TFaDaten& Daten() const { return m_daten; }
    bool PageLeave(int page) override;

    QComboBox* cbForm;
    QLabel* imgForm;
    QLabel* lblMemo;
    std::array<QLineEdit*, 8> edtMass{};
    std::array<QLabel*, 8> lblMass{};
    QRadioButton *rbNeu, *rbVorhanden;
    QComboBox* cbAufbau;
    TFaVerglasungPage* verglasung;
    QLineEdit* edtFensterName;
    QCheckBox* cbOrientierung;
    std::array<QLineEdit*, 4> edtAnzahl{};
    std::array<QComboBox*, 4> cbBauteil{};
    std::array<QToolButton*, 4> btnUp{}, btnDown{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FTypChanged();
    void rbFAufbauClick();
    void btnSuchenClick();
    void Spin(int row, int delta);

    TMemTable& m_ftyp;
    const TMemTable& m_flaechen;
    const TMemTable& m_fenster;
    TFaDaten m_daten;
};

// The sketch of the build-up assistant.
class TFa2Skizze_Widget : public QWidget {
public:
    explicit TFa2Skizze_Widget(QWidget* parent) : QWidget(parent) { setFixedSize(300, 300); }
    TFa2Masse masse;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TfrmFensterAssistent2 : public TFaSeitenDialog {
    Q_OBJECT
public:
    explicit TfrmFensterAssistent2(QWidget* parent);

    std::function<bool(TFaVerglasung&)> DatenbankSuchen;

    // Mode 1 starts with a build-up's values.
    void Start(const QString& name, const TFa2Masse& m, const TFa2Werte& w);
    QString Name() const;
    TFa2Masse Masse() const;
    const TFa2Werte& Werte() const { return m_werte; }
    bool PageLeave(int page) override;
    // The input check of a changed dimension, count or check box; also redraws the sketch.
    void EditChange();

    QLineEdit* edtName;
    QLineEdit *edtW, *edtH, *edtBf, *edtBbr, *edtBfr, *edtHOL, *edtBPf, *edtBRi;
    QSpinBox *seP, *seR;
    QCheckBox *cbOberlicht, *cbFestePfosten;
    TFa2Skizze_Widget* SkPaintBox1;
    TFaVerglasungPage* verglasung;

protected:
    void PageChanged() override;

private:
    void btnSuchenClick();
    TFa2Masse readMasse() const;

    TFa2Werte m_werte;
    bool m_busy = false;
};
