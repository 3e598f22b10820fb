// The economics page's factors and pollutant emissions, the energy tariffs and the inputs of
// the simplified procedure.

#include "project/ui/Projekt.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/Emissionen.h"
#include "project/Kommandos.h"
#include "project/ui/EnEVSimple.h"
#include "results/Oekonomie.h"
#include "kernel/Objects.h"
#include "results/ui/Tarife.h"
#include "results/ui/Verbrauch.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

void TfrmProjekt::buildOekoBerechnet(QWidget* parent, QVBoxLayout* layout, TDataSource* projekt)
{
    auto* berechnet = new QGroupBox(S("berechnete Werte"), parent);
    berechnet->setObjectName(S("gbOekoBerechnet"));
    auto* bf = new QFormLayout(berechnet);
    for (const auto& [name, caption, hint] :
         {std::tuple{"edtMWE", "Mittelwertfaktor Energie",
                     "Mittelwertfaktor der Energiekosten über die Nutzungsdauer; die allgemeine Preissteigerung gilt\n"
                     "für die Energieträger ohne eigene Preissteigerung in den Energietarifen"},
          std::tuple{"edtMWW", "Mittelwertfaktor Wartung", "Mittelwertfaktor der Wartungskosten über die Nutzungsdauer"},
          std::tuple{"edtFakTech", "Reinvestitionsfaktor Technik",
                     "Faktor für die Investition der Anlagentechnik wegen der kürzeren Nutzungsdauer der Anlagen\n"
                     "(Reinvestition innerhalb der Nutzungsdauer der Maßnahmen)"},
          std::tuple{"edtapn", "Annuitätsfaktor Kreditzins", ""},
          std::tuple{"edtepn", "Annuitätsfaktor Kalk.-Zins", ""}}) {
        auto* edit = new QLineEdit(berechnet);
        edit->setObjectName(S(name));
        edit->setReadOnly(true);
        if (*hint)
            edit->setToolTip(S(hint));
        bf->addRow(S(caption), edit);
    }
    auto* hinweis = new QLabel(S("Die Nutzungsdauer Technik muss kleiner als die Nutzungsdauer Bau und größer als "
                                 "die halbe Nutzungsdauer Bau sein."),
                               berechnet);
    hinweis->setObjectName(S("lblNutzungsdauerHinweis"));
    hinweis->setWordWrap(true);
    bf->addRow(hinweis);
    layout->addWidget(berechnet);

    // The pollutant factors per carrier.
    auto* em = new QGroupBox(S("Schadstoff-Emissionen"), parent);
    em->setObjectName(S("gbSchadstoffe"));
    auto* eg = new QGridLayout(em);
    eg->addWidget(new QLabel(S("S C H A D S T O F F E  [g/MWh]"), em), 0, 0, 1, 3);
    eg->addWidget(new QLabel(S("(Bezogen auf Endenergie Heizwert)"), em), 1, 0, 1, 3);
    eg->addWidget(new QLabel(S("SOx"), em), 2, 1);
    eg->addWidget(new QLabel(S("NOx"), em), 2, 2);
    int row = 3;
    for (const TEmissionsZeile& z : EmissionsZeilen()) {
        eg->addWidget(new QLabel(S(z.Beschriftung), em), row, 0);
        for (const auto& [art, column] : {std::pair{"EmSO", 1}, std::pair{"EmNO", 2}}) {
            auto* edit = new TDBEdit(em);
            const QString field = S(art) + QString::number(z.Nr);
            edit->setObjectName(QStringLiteral("dbedt") + field);
            edit->SetDataSource(projekt);
            edit->SetDataField(field);
            eg->addWidget(edit, row, column);
        }
        ++row;
    }
    auto* kohle = new TDBCheckBox(S("KWK/HW werden mit Kohle betrieben"), em);
    kohle->setObjectName(S("dbcbDistrictHeatingWithCoal"));
    kohle->Bind(projekt, S("bDistrictHeatingWithCoal"));
    kohle->setToolTip(S("KWK/HW werden mit Stein- oder Braunkohle betrieben, es werden die \n"
                        "höheren CO2-Emissionen aus GEG 2020 Anlage 9 angesetzt."));
    eg->addWidget(kohle, row++, 0, 1, 3);
    eg->addWidget(new QLabel(S("extern ermittelte CO2-Emission für Nah-Fernwärme"), em), row, 0);
    auto* extern_ = new TDBEdit(em);
    extern_->setObjectName(S("dbedtEmCOExtern"));
    extern_->SetDataSource(projekt);
    extern_->SetDataField(S("EmCOExtern"));
    extern_->setToolTip(S("extern Ermittelte CO2-Emission von Nah- und Fernwärme (KWK oder HW)\n"
                          "gemäß GEG/GModG Anlage 9 Nr. 1c in g/kWh"));
    eg->addWidget(extern_, row, 1);
    eg->addWidget(new QLabel(S("[g/kWh]"), em), row++, 2);
    const TKommando* k = FindKommando(S("btnEmissStandard"));
    auto* standard = new QPushButton(k ? k->Caption : S("Standard"), em);
    standard->setObjectName(S("btnEmissStandard"));
    if (k)
        standard->setToolTip(k->Hint);
    eg->addWidget(standard, row, 0);
    layout->addWidget(em);

    connect(projekt, &TDataSource::dataChanged, this, [this](int) { CalcOeko(); });
    connect(projekt, &TDataSource::dataSetChanged, this, &TfrmProjekt::CalcOeko);
}

void TfrmProjekt::CalcOeko()
{
    if (!m_doc || !m_doc->PTabellen)
        return;
    const TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    if (!p.Active() || p.IsEmpty())
        return;
    const oeko::TSeitenFaktoren f = oeko::SeitenFaktoren(oeko::EinstellungenAus(p));
    const auto set = [this](const char* name, double value, int decimals) {
        if (auto* e = findChild<QLineEdit*>(S(name)))
            e->setText(FormatFloat(value, decimals));
    };
    set("edtMWE", f.bEnergie, 3);
    set("edtMWW", f.bWartung, 3);
    set("edtFakTech", f.fReinvest, 3);
    set("edtapn", f.aKredit, 4);
    set("edtepn", f.aKalk, 4);
}

void TfrmProjekt::btnTarifeClick()
{
    if (!m_doc || !m_doc->PTabellen || m_doc->AktiveVariante != 0)
        return;
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    if (p.State() == dsEdit || p.State() == dsInsert)
        m_doc->SetModified(true);
    m_doc->PostAllTables();
    const QVector<QVariant> vorher = p.CurrentRecord().StoredValues();
    struct TRechnen {
        TProjektDokument& doc;
        ~TRechnen() { doc.CalcProjekt_Navigator(doc.AktiveVariante, calcAll, false, calcLCANone); }
    } rechnen{*m_doc};
    {
        TfrmTarife dialog(this, p, m_doc->OekoDaten.at(std::size_t(m_doc->AktiveVariante)),
                          m_main ? m_main->Catalogue() : nullptr);
        dialog.exec();
    }
    if (p.State() == dsEdit || p.State() == dsInsert)
        TryDataAction([&] { p.Post(); });
    if (p.CurrentRecord().StoredValues() != vorher)
        m_doc->SetModified(true);
}

void TfrmProjekt::btnEnEVSimplifiedClick()
{
    if (!m_doc || !m_doc->PTabellen)
        return;
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    TfrmEnEVSimple dialog(this, p);
    dialog.exec();
    const int nutzung = dialog.GewaehlteNutzung();
    m_doc->SetModified(true);
    TryDataAction([&] {
        if (p.State() == dsBrowse)
            p.Edit();
        p.FieldByName(S("NutzungSimple")).SetAsInteger(nutzung);
    });
    m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, false, calcLCAEnergy);
}

void TfrmProjekt::btnEmissStandardClick()
{
    if (!m_doc || !m_doc->PTabellen)
        return;
    if (AskYesNo(S("Sollen die Daten mit den Vorgabewerten überschrieben werden?"), S("Bestätigung")) != mrYes)
        return;
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    TryDataAction([&] {
        if (p.State() != dsEdit && p.State() != dsInsert)
            p.Edit();
        EmissionsStandardwerte(p);
    });
}

void TfrmProjekt::tbVerbrauchClick()
{
    if (!m_doc || !m_doc->PTabellen)
        return;
    if (m_doc->Modus == modeGEGElements || m_doc->Modus == modeElementsKfW) {
        ShowError(S("Im Bauteilverfahren können keine Verbrauchswerte eingegeben werden."));
        return;
    }
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    m_doc->PostAllTables();
    const int v = m_doc->AktiveVariante;
    const bool nwg = m_doc->PrjMode == prjNWG;
    {
        TfrmVerbrauch dialog(this, p, nwg);
        if (nwg) {
            // The reference area the kernel building of the active variant reports.
            ICalcNavigator* calc = m_doc->CalcNavigator();
            const auto building = calc ? calc->KernelBuilding(v, false) : nullptr;
            const double an = building ? building->GetGeometryResults().ReferenceFloorArea()
                                       : m_doc->PResultsData.at(std::size_t(v)).An;
            dialog.AWohn = dialog.An = an;
        } else {
            dialog.AWohn = m_doc->PResultsData.at(std::size_t(v)).Awohn;
            dialog.An = m_doc->PResultsData[0].An;
        }
        dialog.exec();
    }
    if (p.State() == dsEdit || p.State() == dsInsert)
        TryDataAction([&] { p.Post(); });
    // The window has no cancel path: whatever was entered stands and is calculated.
    m_doc->SetModified(true);
    m_doc->PushUndoSnapshot(S("Verbrauchswerte: Änderung;0"));
    m_doc->CalcProjekt_Navigator(v, calcAll, false, calcLCANone);
}
