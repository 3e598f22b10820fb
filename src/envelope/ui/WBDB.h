#pragma once
// "Wärmebrücken-Datenbank": the thermal-bridge catalogue. Mode 0 is the catalogue window of its
// own (copy, search, print, the product's calculation); mode 1 is shown modally from the project
// page and hands over the psi of the clicked or interpolated cell. Also the interpolation dialog
// on a detail's 3 × 3 table and the choice among the product's thermal bridges.

#include "envelope/Waermebruecken.h"
#include "model/ui/KatalogFenster.h"

#include <QDialog>
#include <QMap>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class TDBCheckBox;
class TDBEdit;

class TfrmWBDB : public TKatalogFenster<QDialog> {
    Q_OBJECT
public:
    enum TMode : unsigned short { mdKatalog = 0, mdAuswahl = 1 };
    // A top-level window; owner is the window that finds it again (mode 0) or shows it (mode 1).
    TfrmWBDB(QWidget* owner, TData& data, TMode mode);
    ~TfrmWBDB() override;

    TMode Mode;
    QString TakeField;     // the psi field last clicked
    float TakeValue = 0;   // the psi to hand over

    TDBEdit* dbedtBezeichnung = nullptr;
    QMap<QString, TDBEdit*> PsiCells;  // edt11 … edt33 by their field
    QLabel* imgBild = nullptr;
    TDBCheckBox* cbStretch = nullptr;
    QPushButton* btnInterpol = nullptr;  // "Interpolieren"; "Kopieren" in mode 0
    QPushButton* btnSuchen = nullptr;
    QPushButton* btnDrucken = nullptr;
    QPushButton* btnOstravin = nullptr;
    QPushButton* btnBildLaden = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAbbruch = nullptr;

    void PsiCellClick(const QString& field);
    void btnInterpolClick();
    void btnOstravinClick();
    void btnBildLadenClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void ShowBild();
};

class TfrmInterpol : public QDialog {
    Q_OBJECT
public:
    // On the catalogue row at the cursor of wb.
    TfrmInterpol(QWidget* owner, const TMemTable& wb);

    QSlider* TrackH = nullptr;
    QSlider* TrackV = nullptr;
    QLabel* edtYValue = nullptr;
    QLabel* edtXValue = nullptr;
    QLabel* edtInterpol = nullptr;
    float ReturnValue = 0;

    void Recalc();

private:
    TPsiTabelle m_table;
};

class TfrmWBSelect : public QDialog {
    Q_OBJECT
public:
    // names with the first selected; a double click closes with OK.
    TfrmWBSelect(QWidget* owner, const QStringList& names);
    QListWidget* cxListViewWB = nullptr;
    // The first selected entry, or 0 when none is.
    int Chosen() const;
};
