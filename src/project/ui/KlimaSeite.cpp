// The project's climate on the basics page and the simplified summer proof on the summer page.

#include "project/ui/Projekt.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "results/ProjektKlima.h"
#include "results/Sommer.h"
#include "results/ui/Karte.h"
#include "results/ui/SoWSSimulation.h"
#include "results/ui/SonnenDaten.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <tuple>

#define S(text) QStringLiteral(text)

namespace {

// One climate window for the whole run: it keeps its place and size between showings.
TfrmSonnenDaten* KlimaFenster(QWidget* owner)
{
    static QPointer<TfrmSonnenDaten> window;
    if (!window)
        window = new TfrmSonnenDaten(owner ? owner->window() : nullptr);
    return window;
}

const QColor Gruen(0x33, 0xBB, 0x33);
const QColor Rot(0xFF, 0x44, 0x44);

}  // namespace

void TfrmProjekt::klimaGroup(QFormLayout* form, TDataSource* projekt)
{
    auto* group = new QGroupBox(S("klimatische Daten"), form->parentWidget());
    group->setObjectName(S("gbKlima"));
    auto* gl = new QFormLayout(group);
    auto* row = new QHBoxLayout;
    auto* klima = new TDBComboBox(group);
    klima->setObjectName(S("KlimaDBComboBox"));
    klima->SetDataSource(projekt);
    klima->SetDataField(S("Klima"));
    klima->setToolTip(S("Region für verwendete Klimatabelle\n(nur bei freier Berechnung und PV in der LCA relevant, "
                        "siehe auch \"Karte der Klimaregionen\")"));
    row->addWidget(klima, 1);
    // The buttons run through the window's command list.
    auto button = [group](const char* name) {
        const TKommando* k = FindKommando(QLatin1String(name));
        auto* b = new QPushButton(k ? k->Caption : QString(), group);
        b->setObjectName(QLatin1String(name));
        if (k)
            b->setToolTip(k->Hint);
        return b;
    };
    QPushButton* tabelle = button("btnSonnenDaten");
    row->addWidget(tabelle);
    auto* label = new QLabel(S("Kl&imatabelle"), group);
    label->setBuddy(klima);
    gl->addRow(label, row);
    // After the combo box has written the field: post at once and apply.
    connect(klima, &QComboBox::activated, this, [this] {
        if (m_klimaChanging || !m_doc)
            return;
        TMemTable& p = m_doc->PTabellen->ProjektTabelle;
        if (p.State() != dsBrowse)
            p.Post();
        KlimaComboBoxChange(true);
    });

    auto* region = new TDBComboBox(group);
    region->setObjectName(S("dbcbKlimaregion"));
    region->SetDataSource(projekt);
    region->SetDataField(S("Klimaregion"));
    region->setToolTip(S("Klimaregion für den Nachweis des sommerlichen Wärmeschutzes\n(siehe auch \"Karte der "
                         "Klimaregionen\")"));
    for (int i = 1; i <= 3; ++i)
        region->AddItem(S("Klimaregion ") + QLatin1Char(char('A' + i - 1)), i);
    connect(region, &QComboBox::activated, this, [this] {
        if (m_doc && m_doc->PTabellen->ProjektTabelle.State() != dsBrowse)
            m_doc->PTabellen->ProjektTabelle.Post();
    });
    gl->addRow(S("Klimaregion sommerlicher WS"), region);
    gl->addRow(button("btnKlimaKarte"));
    auto* hinweis = new QLabel(S("Hinweis: die Klimatabelle wird für eine freie Berechnung und für die PV-Erträge bei "
                                 "einer QNG-Berechnung verwendet. Die Berechnung nach GEG/GModG/BEG erfolgt immer mit "
                                 "dem Referenzklima."),
                               group);
    hinweis->setObjectName(S("lblKlimaHinweis"));
    hinweis->setWordWrap(true);
    gl->addRow(hinweis);
    form->addRow(group);
    fillKlimaCombo(klima);
}

void TfrmProjekt::fillKlimaCombo(TDBComboBox* klima)
{
    const QSignalBlocker block(klima);
    klima->ClearItems();
    for (const QString& name : ProgrammKlimaListe().Namen())
        klima->AddItem(name);
}

void TfrmProjekt::KlimaComboBoxChange(bool byUser)
{
    if (!m_doc || m_klimaChanging)
        return;
    TKlimaAnwendung result = kaNichts;
    {
        // The fallback to the reference climate writes the field: the selector must not run again.
        m_klimaChanging = true;
        const auto restore = qScopeGuard([this] { m_klimaChanging = false; });
        result = ApplyProjektKlima(*m_doc, ProgrammKlimaListe(), m_klimaTabelle, byUser);
    }
    if (result == kaNichts)
        return;
    if (result == kaUngueltig)
        ShowError(UngueltigerKlimaortText);
    if (byUser && !m_doc->NoCalcFlag && KlimaRecalculates(*m_doc, Settings().SwitchExperimental())) {
        // The results so far belong to the old climate.
        m_doc->VarIsDirty[std::size_t(m_doc->AktiveVariante)] = true;
        m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, false, calcLCAConstructions);
    }
}

void TfrmProjekt::btnSonnenDatenClick()
{
    if (!m_doc)
        return;
    TfrmSonnenDaten* window = KlimaFenster(this);
    const bool user = m_doc->KDat.Ort == BenutzerKlimaName;
    window->Zeige(m_klimaTabelle, user, m_doc->KDat.KName);
    window->exec();
    if (!user)
        return;
    m_klimaTabelle = window->Tabelle();
    StoreProjektUserClimate(*m_doc, m_klimaTabelle);
    SetDiffKlima(*m_doc, m_klimaTabelle);
    if (KlimaRecalculates(*m_doc, Settings().SwitchExperimental())) {
        m_doc->VarIsDirty[std::size_t(m_doc->AktiveVariante)] = true;
        m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, false, calcLCAAll);
    }
}

void TfrmProjekt::btnKlimaKarteClick()
{
    ShowKlimaKarte(this);
}

float TfrmProjekt::MonTemp(int Monat) const
{
    if (!m_doc || Monat < 1 || Monat > 12)
        return 0;
    return m_doc->KDat.Temp[std::size_t(Monat - 1)];
}

// --- Summer heat protection -------------------------------------------------------------------

void TfrmProjekt::btnsoWSSimulationClick()
{
    TDataSource* raum = Source(S("RaumDataSource"));
    TMemTable* table = raum ? raum->DataSet() : nullptr;
    if (!m_doc || !table || !table->Active() || table->IsEmpty())
        return;
    const bool start = ShowSoWSSimulation(raum, Source(S("AufbauDataSource")), Source(S("FlaechenDataSource")), this);
    m_doc->SetModified(true);
    // Posting runs the room's rule, which runs the simulation and stores its degree hours.
    if (start)
        TryDataAction([table] { table->Post(); });
    RaumDataSourceDataChange();
}

QWidget* TfrmProjekt::sommerErgebnis(QWidget* parent)
{
    auto* box = new QGroupBox(S("Nachweis sommerlicher Wärmeschutz"), parent);
    box->setObjectName(S("gbSoWSNachweis"));
    auto* grid = new QGridLayout(box);
    auto label = [&](const char* name, int row, int col, int span = 1) {
        auto* l = new QLabel(box);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        grid->addWidget(l, row, col, 1, span);
        return l;
    };
    auto edit = [&](const char* name, int row, int col, int span = 1) {
        auto* e = new QLineEdit(box);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        grid->addWidget(e, row, col, 1, span);
        return e;
    };
    label("lblSoWSInfo", 0, 0, 4);
    label("lblSoNachweis", 1, 0, 4);
    // "S" with its index below the line.
    for (const auto& [big, index, row] : {std::tuple{"lblSvorh1", "lblSvorh2", 2}, {"lblSmax1", "lblSmax2", 3}}) {
        label(big, row, 0)->setWordWrap(false);
        QLabel* sub = label(index, row, 1);
        sub->setWordWrap(false);
        sub->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QFont f = sub->font();
        f.setPointSizeF(f.pointSizeF() * 0.75);
        sub->setFont(f);
        grid->setColumnMinimumWidth(1, QFontMetrics(f).horizontalAdvance(S("vorh")) + 4);
    }
    edit("edtSvorh", 2, 2, 2);
    edit("edtSmax", 3, 2, 2);
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(2);
    QLineEdit* verdict = edit("edtSONachweis", 4, 0, 4);
    verdict->setAlignment(Qt::AlignCenter);
    verdict->setAutoFillBackground(true);
    QLabel* error = label("lblSoError", 5, 0, 4);
    QPalette p = error->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    error->setPalette(p);
    label("lblSoWSRichtwert", 6, 0, 4);
    return box;
}

void TfrmProjekt::RaumDataSourceDataChange()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || m_doc->NoCalcFlag || !set || m_pcProjekt->currentIndex() != pgSoWS || !set->RaumTabelle.Active() ||
        set->RaumTabelle.IsEmpty())
        return;
    auto text = [this](const char* name, const QString& value) {
        if (auto* l = findChild<QLabel*>(QLatin1String(name)))
            l->setText(value);
        else if (auto* e = findChild<QLineEdit*>(QLatin1String(name)))
            e->setText(value);
    };
    auto* verdict = findChild<QLineEdit*>(S("edtSONachweis"));
    auto showVerdict = [&](bool ok) {
        text("edtSONachweis", ok ? S("Nachweis erfüllt") : S("Nachweis nicht erfüllt"));
        if (verdict) {
            QPalette p = verdict->palette();
            p.setColor(QPalette::Base, ok ? Gruen : Rot);
            verdict->setPalette(p);
        }
    };
    TMemTable& raum = set->RaumTabelle;
    try {
        if (raum.FieldByName(S("bUseSimulation")).AsBoolean()) {
            text("lblSoWSInfo", S("Der Nachweis des sommerlichen Wärmeschutzes wird durch eine thermische Simulation "
                                  "mit den Randbedingungen der DIN 4108-2:2013-02 Abs. 8.4 geführt."));
            text("lblSoNachweis", S("Nachweis durch Simulation"));
            text("lblSvorh1", S("vorh. Übertemp.")), text("lblSvorh2", QString());
            text("lblSmax1", S("zul. Übertemp.")), text("lblSmax2", QString());
            // Our own room model: its verdict is indicative, and the page says so beside it.
            text("lblSoError", QString());
            text("lblSoWSRichtwert", S("Richtwert, keine zertifizierte Simulation nach DIN 4108-2"));
            const TField& existField = raum.FieldByName(S("OverTempExist"));
            const TField& maxField = raum.FieldByName(S("OverTempMax"));
            if (existField.IsNull() || maxField.IsNull()) {
                text("edtSvorh", QString());
                text("edtSmax", QString());
                text("edtSONachweis", S("nicht berechnet"));
                if (verdict)
                    verdict->setPalette(QPalette());
                return;
            }
            text("edtSvorh", FormatFloat(existField.AsFloat(), 0));
            text("edtSmax", FormatFloat(maxField.AsFloat(), 0));
            showVerdict(existField.AsFloat() <= maxField.AsFloat());
            return;
        }
        text("lblSoWSInfo", QString());
        text("lblSoWSRichtwert", QString());
        const TMemTable& projekt = m_doc->PTabellen->ProjektTabelle;
        const TSommerRaum r = SommerRaum(raum, set->CalcFlaechenTabelle, set->CalcFensterTabelle,
                                         set->CalcFAufbauTabelle,
                                         int(projekt.FieldByName(S("Klimaregion")).AsInteger()),
                                         m_doc->PrjMode == prjWG);
        const TSommerErgebnis e = CalcSommer(r, ProgrammSommerKennwerte());
        text("lblSoNachweis", S("Nachweis nach DIN 4108-2:2016-02"));
        text("lblSoError", QString());
        text("lblSvorh1", S("S")), text("lblSvorh2", S("vorh"));
        text("lblSmax1", S("S")), text("lblSmax2", S("max"));
        text("edtSvorh", FormatFloat(e.Svorh, 3));
        text("edtSmax", FormatFloat(e.Smax, 3));
        showVerdict(e.Erfuellt());
    } catch (const EBaseException& e) {
        text("lblSoError", e.Message());
        text("edtSvorh", QString());
        text("edtSmax", QString());
        text("edtSONachweis", QString());
        if (verdict)
            verdict->setPalette(QPalette());
    }
}
