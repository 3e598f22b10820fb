#include "services/ui/WPDataSorption.h"

#include "model/IniList.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

enum { rVL, rRL, rETA, rPB, rPS };
constexpr int kDHW = 5;

} // namespace

TfrmWPDataSorption::TfrmWPDataSorption(TDataSource* row, TIniList& list, QWidget* parent)
    : QDialog(parent), m_list(list)
{
    setObjectName(S("frmWPDataSorption"));
    setWindowTitle(S("Betriebsdaten Wärmepumpe"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_count = new QSpinBox(this);
    m_count->setObjectName(S("seCount"));
    m_count->setRange(1, 5);
    m_count->setToolTip(S("Anzahl der als Daten vorliegenden Temperaturpaarungen der COP-Werte\r\n"
                          "(mindestens zwei Paarungen!)"));
    form->addRow(S("Anzahl Temperaturpaarungen"), m_count);
    layout->addLayout(form);
    m_grid = new QTableWidget(5, 6, this);
    m_grid->setObjectName(S("Grid"));
    m_grid->setHorizontalHeaderLabels({S("1"), S("2"), S("3"), S("4"), S("5"), S("WW")});
    m_grid->setVerticalHeaderLabels({S("Vorlauftemperaturen [°C]"), S("Rücklauftemperaturen [°C]"),
                                     S("thermischer Nutzungsgrad [-]"), S("spez. Hilfsenergie Betrieb [kW/kW]"),
                                     S("Hilfsenergie Stillstand [W]")});
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem;
            if (c == kDHW && r < rETA)
                item->setFlags(Qt::NoItemFlags);
            m_grid->setItem(r, c, item);
        }
    m_grid->setMinimumSize(640, 190);
    layout->addWidget(m_grid, 1);
    auto* use = new TDBCheckBox(S("Für die Berechnung der Wärmepumpe diesen Datensatz verwenden"), this);
    use->setObjectName(S("dbcbUseWPData"));
    use->Bind(row, S("UseWPData"));
    layout->addWidget(use);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    auto* cancel = new QPushButton(S("Abbruch"), this);
    cancel->setObjectName(S("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmWPDataSorption::Ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_count, &QSpinBox::valueChanged, this, &TfrmWPDataSorption::UpdateColumns);

    TWPSorption values;
    ReadWPSorption(m_list, values);
    ShowValues(values);
}

TWPSorption TfrmWPDataSorption::Values() const
{
    auto number = [this](int r, int c) { return StrToFloatDef(m_grid->item(r, c)->text(), 0); };
    auto whole = [&](int r, int c) { return int(std::lround(number(r, c))); };
    TWPSorption v;
    v.count = m_count->value();
    for (int c = 0; c < 5; ++c) {
        v.vl[size_t(c)] = whole(rVL, c);
        v.rl[size_t(c)] = whole(rRL, c);
        v.eta[size_t(c)] = number(rETA, c);
        v.pb[size_t(c)] = number(rPB, c);
        v.ps[size_t(c)] = whole(rPS, c);
    }
    v.etaDHW = number(rETA, kDHW);
    v.pbDHW = number(rPB, kDHW);
    v.psDHW = whole(rPS, kDHW);
    return v;
}

void TfrmWPDataSorption::ShowValues(const TWPSorption& v)
{
    m_count->setValue(v.count);
    auto set = [this](int r, int c, const QString& text) { m_grid->item(r, c)->setText(text); };
    for (int c = 0; c < 5; ++c) {
        set(rVL, c, QString::number(v.vl[size_t(c)]));
        set(rRL, c, QString::number(v.rl[size_t(c)]));
        set(rETA, c, FloatToStr(v.eta[size_t(c)]));
        set(rPB, c, FloatToStr(v.pb[size_t(c)]));
        set(rPS, c, QString::number(v.ps[size_t(c)]));
    }
    set(rETA, kDHW, FloatToStr(v.etaDHW));
    set(rPB, kDHW, FloatToStr(v.pbDHW));
    set(rPS, kDHW, QString::number(v.psDHW));
    UpdateColumns();
}

void TfrmWPDataSorption::UpdateColumns()
{
    for (int c = 2; c < 5; ++c)
        m_grid->setColumnHidden(c, c >= m_count->value());
}

void TfrmWPDataSorption::Ok()
{
    WriteWPSorption(m_list, Values());
    if (Settings().SwitchDebug())
        m_list.SaveToFile(AppPaths().TempDir + S("wp.ini"));
    accept();
}
