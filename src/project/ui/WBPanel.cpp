// The detail panel of the thermal-bridge page and the two catalogue buttons of its button panel.

#include "project/ui/Projekt.h"

#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/Kommandos.h"
#include "project/ui/PagePanel.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The picture of the thermal bridge at the cursor.
void showBild(QLabel* bild, const TMemTable* wb)
{
    QPixmap picture;
    const TField* field = wb && wb->Active() && !(wb->IsEmpty() && wb->State() == dsBrowse)
                              ? wb->FindField(QStringLiteral("Bild"))
                              : nullptr;
    if (field && !field->IsNull())
        picture.loadFromData(field->AsBytes());
    bild->setPixmap(picture.isNull() ? picture : picture.scaled(bild->size(), Qt::KeepAspectRatio));
}

}  // namespace

QWidget* TfrmProjekt::wbPanel(QWidget* parent)
{
    TPanelHooks hooks;
    hooks.sheetClick = [this](int tag) { SpreadsheetClick(tag); };
    TDataSource* source = Source(S("WBrueckenDataSource"));
    // Tag 1 puts a control into the variant strip's comparison with the master data.
    QWidget* panel = BuildPagePanel(parent, source,
                                    {
                                        {"Bezeichnung", "Bezeichnung", pcEdit, "dbedtWBruecken", 1},
                                        {"Typ1", "Bezeichnung 1", pcEdit, "dbedtTyp1", 1},
                                        {"Typ2", "Bezeichnung 2", pcEdit, "dbedtTyp2", 1},
                                        {"Anzahl", "Anzahl", pcEdit, "dbedtAnzahl", 1},
                                        {nullptr, "Länge [m]", pcSheetEdit, nullptr, 3},
                                        {"WBVFaktor", "Ψ [W/(mK)]", pcEdit, "dbedtPsi", 1},
                                        {"Verlust", "Verlust [W/K]", pcEdit, "dbedtVerlust"},
                                        {nullptr, "Investitionskosten [€]", pcSheetEdit, nullptr, 15},
                                        {nullptr, "Gesamtkosten [€]", pcSheetEdit, nullptr, 28},
                                        {"Zone", "Bauteil", pcLookup, "dblcbWBBauteil", 1},
                                        {"Zone innen", "Zone innen", pcLookup, "dblcbWBZoneInnen", 1},
                                        {"Zone aussen", "Zone außen", pcLookup, "dblcbWBZoneAussen", 1},
                                    },
                                    hooks, S("pnlWBDetails"));
    // The loss follows length, count and psi.
    if (auto* verlust = panel->findChild<TDBEdit*>(S("dbedtVerlust")))
        verlust->setEnabled(false);
    // Psi calculated in the thermal-bridge product.
    if (auto* psi = panel->findChild<TDBEdit*>(S("dbedtPsi"))) {
        QAction* action = psi->addAction(QIcon(), QLineEdit::TrailingPosition);
        action->setObjectName(S("actPsi"));
        action->setText(S("..."));
        action->setToolTip(S("Psi mit dem QIV Ostravindel berechnen"));
        connect(action, &QAction::triggered, this, [this] { cxdbeditPsiPropertiesButtonClick(); });
    }
    const struct {
        const char* name;
        const char* list;
        const char* field;
    } lookups[] = {{"dblcbWBBauteil", "FlaechenDataSource2", "Bauteilname"},
                   {"dblcbWBZoneInnen", "ZonenDataSource3", "Bezeichnung"},
                   {"dblcbWBZoneAussen", "ZonenDataSource3", "Bezeichnung"}};
    for (const auto& l : lookups)
        if (auto* combo = panel->findChild<TDBLookupComboBox*>(S(l.name))) {
            combo->SetListSource(Source(S(l.list)));
            combo->SetKeyField(S("ID"));
            combo->SetListField(S(l.field));
        }
    auto* form = qobject_cast<QFormLayout*>(panel->layout());
    auto* beschreibung = new TDBMemo(panel);
    beschreibung->setObjectName(S("dbmemoWBBeschreibung"));
    beschreibung->SetTag(1);
    beschreibung->Bind(source, S("Beschreibung"));
    beschreibung->setMaximumHeight(90);
    form->addRow(S("Beschreibung"), beschreibung);
    auto* bild = new QLabel(panel);
    bild->setObjectName(S("imgWBBild"));
    bild->setFixedSize(160, 160);
    bild->setAlignment(Qt::AlignCenter);
    form->addRow(S("Bild"), bild);
    connect(source, &TDataSource::dataChanged, bild, [bild, source](int field) {
        TMemTable* wb = source->DataSet();
        if (field < 0 || (wb && wb->FieldIndex(QStringLiteral("Bild")) == field))
            showBild(bild, wb);
    });
    connect(source, &TDataSource::dataSetChanged, bild, [bild, source] { showBild(bild, source->DataSet()); });
    m_diff.RegisterPanel(tagWbruecken, panel);
    return panel;
}

void TfrmProjekt::wbButtons(QWidget* sheet)
{
    QWidget* panel = sheet->findChild<QWidget*>(S("pnlWBBtns"));
    if (!panel)
        return;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window wires them from the command list; they run what the ribbon's "Datenbank" and
    // "Kopien in DB" run on this page.
    for (const char* name : {"btnHoleWerteWB", "btnWBKopieDatenbank"}) {
        const TKommando* k = FindKommando(S(name));
        auto* button = new QPushButton(k ? k->Caption : QString(), panel);
        button->setObjectName(S(name));
        layout->addWidget(button);
    }
}
