/*
 * Window for the chart records of the database, with a live preview, and the dialog that edits a
 * chart's look. A record names up to nine values, their kind and the comparison of variants;
 * BuildPreview turns these into sample series in m_preview, showPreview draws them through
 * TChartRenderer, and StoreChart writes m_preview as text into the record's ChartData. In the
 * other direction rowChanged and the data signals call loadPreview, which reads ChartData back
 * into m_preview. m_storing separates the two directions, so that a write does not set off a
 * reload. The dialog works on a copy of the template and hands it back through Result.
 */
#include "report/charts/ui/GrafikDB.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "charts/DrawGrafik.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/ui/LexSuch.h"
#include "report/charts/ui/ChartRenderer.h"

#include <QChart>
#include <QChartView>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

constexpr int kPreviewBreite = GrafikBreite;

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor tcolor(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The order of these lists is part of the stored data: the boxes save the position plus 1 in
// Wertetyp and Vartyp, and the conditions on kind() and comparison() below test these numbers.
// kKindFlags has to keep the same order as kKinds.
const char* const kKinds[] = {"Jahreswerte", "Monatswerte", "sonstige Reihen", "Nutzungsdauer"};
const char* const kComparisons[] = {"kein Variantenvergleich", "zwei Varianten vergleichen", "alle Varianten vergleichen",
                                    "alle Varianten ohne Stammdaten vergleichen"};
// The value list's flag for each kind of values.
const char* const kKindFlags[] = {"Einzel", "Monatlich", "Reihe", "Nutzung"};

}  // namespace

TfrmGrafikDB::TfrmGrafikDB(QWidget* parent, TData& data)
    : TKatalogFenster(parent, data, data.GrafikTabelle, "frmGrafikDB", "Datenbank Grafiken"),
      m_werteSource(&data.GrafikwerteTabelle)
{
    StandardTabelle = &data.StandardGrafikenTabelle;
    // The window deletes itself on closing, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    m_abschnitt = S("GrafikDB");
    m_suche = {S("Grafik:"), S("Bezeichnung"), {}, {}, {}, {}};
    m_postenBeimVerlassen = true;
    setMinimumSize(560, 778);
    setMaximumSize(971, 1045);
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(NeuerNavigator("DBNavigator1", {TDBNavigator::nbFirst, TDBNavigator::nbLast}));
    QPushButton* buttons[4];
    const char* const captions[] = {"Suchen", "Kopieren", "Bearbeiten", "Standard"};
    const char* const names[] = {"btnSuchen", "btnKopieren", "btnWorkOnChart", "btnStandard"};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = Knopf(names[i], captions[i]);
        bar->addWidget(buttons[i]);
    }
    m_standard = buttons[3];
    bar->addStretch();
    layout->addLayout(bar);

    auto* form = new QGridLayout;
    int row = 0;
    form->addWidget(new QLabel(S("Bezeichnung"), this), row, 0);
    m_bezeichnung = new TDBEdit(this);
    m_bezeichnung->setObjectName(S("dbedtBezeichnung"));
    m_bezeichnung->setToolTip(S("Bezeichung der Grafik, wie diese in der Berichtauswahl erscheint"));
    m_bezeichnung->Bind(&m_source, S("Bezeichnung"));
    form->addWidget(m_bezeichnung, row, 1, 1, 2);
    m_update = NeueUpdateSperre(this, "DBCheckBox10");
    form->addWidget(m_update, row++, 3);
    form->addWidget(new QLabel(S("Überschrift"), this), row, 0);
    m_ueberschrift = new TDBEdit(this);
    m_ueberschrift->setObjectName(S("dbedtUeberschrift"));
    m_ueberschrift->Bind(&m_source, S("Ueberschrift"));
    form->addWidget(m_ueberschrift, row++, 1, 1, 3);
    form->addWidget(new QLabel(S("Höhe"), this), row, 0);
    auto* hoehe = new QWidget(this);
    auto* hl = new QHBoxLayout(hoehe);
    hl->setContentsMargins(0, 0, 0, 0);
    m_hoehe = new TDBEdit(hoehe);
    m_hoehe->setObjectName(S("dbedtHoehe"));
    m_hoehe->setToolTip(S("Höhe der Grafik im Verhältnis zur Breite"));
    m_hoehe->Bind(&m_source, S("Hoehe"));
    m_hoehe->SetDecimals(2);
    auto* down = new QToolButton(hoehe);
    down->setObjectName(S("spbtnHoeheDown"));
    down->setArrowType(Qt::DownArrow);
    auto* up = new QToolButton(hoehe);
    up->setObjectName(S("spbtnHoeheUp"));
    up->setArrowType(Qt::UpArrow);
    hl->addWidget(m_hoehe);
    hl->addWidget(down);
    hl->addWidget(up);
    hl->addStretch();
    form->addWidget(hoehe, row++, 1);
    form->addWidget(new QLabel(S("Art der Werte"), this), row, 0);
    m_wertetyp = new TDBComboBox(this);
    m_wertetyp->setObjectName(S("dbcbWertetyp"));
    // Codes start at 1 because kind() and comparison() return 0 when there is no row.
    for (int i = 0; i < 4; ++i)
        m_wertetyp->AddItem(S(kKinds[i]), i + 1);
    m_wertetyp->Bind(&m_source, S("Wertetyp"));
    form->addWidget(m_wertetyp, row++, 1, 1, 2);
    form->addWidget(new QLabel(S("Variantenvergleich"), this), row, 0);
    m_vartyp = new TDBComboBox(this);
    m_vartyp->setObjectName(S("dbcbVarTyp"));
    for (int i = 0; i < 4; ++i)
        m_vartyp->AddItem(S(kComparisons[i]), i + 1);
    m_vartyp->Bind(&m_source, S("Vartyp"));
    form->addWidget(m_vartyp, row++, 1, 1, 2);
    layout->addLayout(form);

    auto* values = new QGroupBox(S("verfügbare Werte"), this);
    auto* vl = new QGridLayout(values);
    vl->addWidget(new QLabel(S("Neg."), values), 0, 1);
    // Boxes are counted from 0, fields from 1: m_werte[0] and m_neg[0] belong to Wert1 and Neg1.
    // The value boxes start disabled; UpdateValueBoxes opens them one after the other.
    for (int n = 0; n < 9; ++n) {
        auto* box = new TDBLookupComboBox(values);
        box->setObjectName(QStringLiteral("dblcbW%1").arg(n + 1));
        box->SetListSource(&m_werteSource);
        box->SetKeyField(S("Wert"));
        box->SetListField(S("Bezeichnung"));
        box->Bind(&m_source, QStringLiteral("Wert%1").arg(n + 1));
        box->setEnabled(false);
        m_werte[std::size_t(n)] = box;
        vl->addWidget(box, n + 1, 0);
        auto* neg = new TDBCheckBox(QString(), values);
        neg->setObjectName(QStringLiteral("dbcbN%1").arg(n + 1));
        neg->setToolTip(S("Reihe negativ darstellen"));
        neg->Bind(&m_source, QStringLiteral("Neg%1").arg(n + 1));
        m_neg[std::size_t(n)] = neg;
        vl->addWidget(neg, n + 1, 1);
        // activated comes only from a choice by the user, not when the code sets the box, so
        // scrolling to another record does not run this chain. The same holds for clicked on the
        // check boxes.
        connect(box, &QComboBox::activated, this, [this] {
            // The chain of boxes first, then the preview of what is left.
            dblcbWClick();
            BuildPreview();
            StoreChart();
        });
        // The sign is posted first; BuildPreview then reads it from the record, and StoreChart
        // calls edit() again to write the new picture.
        connect(neg, &QCheckBox::clicked, this, [this] {
            TryDataAction([this] { m_table.Post(); });
            BuildPreview();
            StoreChart();
        });
    }
    vl->setColumnStretch(0, 1);
    layout->addWidget(values);

    auto* flags = new QGridLayout;
    m_oneSerie = Schalter(flags, "OneSerie", "nur eine Serie verwenden", "dbcbOneSerie", 0, 0);
    Schalter(flags, "SValid", "Grafik gilt für Stammdaten", "dbcbSValid", 1, 0);
    Schalter(flags, "VValid", "Grafik gilt für Varianten", "dbcbVValid", 1, 1);
    Schalter(flags, "18599Valid", "Grafik gilt für NWG DIN 18599", "dbcbnwg18599", 2, 0);
    Schalter(flags, "WG18599Valid", "Grafik gilt für WG DIN 18599", "dbcbwg18599", 2, 1);
    Schalter(flags, "Headline", "Grafik im Inhaltsverzeichnis aufnehmen", "DBCheckBox1", 0, 1);
    layout->addLayout(flags);

    layout->addWidget(new QLabel(S("Vorschau"), this));
    m_view = new QChartView(this);
    m_view->setObjectName(S("ChartPreview"));
    m_view->setToolTip(S("Vorschau Grafik"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setInteractive(false);
    layout->addWidget(m_view, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(buttons[0], &QPushButton::clicked, this, &TfrmGrafikDB::btnSuchenClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmGrafikDB::btnKopierenClick);
    connect(buttons[2], &QPushButton::clicked, this, &TfrmGrafikDB::btnWorkOnChartClick);
    connect(buttons[3], &QPushButton::clicked, this, &TfrmGrafikDB::btnStandardClick);
    connect(down, &QToolButton::clicked, this, [this] { spbtnHoehe(false); });
    connect(up, &QToolButton::clicked, this, [this] { spbtnHoehe(true); });
    connect(m_wertetyp, &QComboBox::activated, this, &TfrmGrafikDB::dbcbWertetypChange);
    connect(m_vartyp, &QComboBox::activated, this, &TfrmGrafikDB::dbcbVartypChange);
    connect(m_oneSerie, &QCheckBox::clicked, this, [this] {
        BuildPreview();
        StoreChart();
    });
    // Only the title is taken over, without building the sample points anew.
    connect(m_ueberschrift, &QLineEdit::editingFinished, this, [this] {
        m_preview.Titel = m_table.FieldByName(S("Ueberschrift")).AsString();
        showPreview();
    });
    // Follows each keystroke, as showPreview takes the height from the text of the box and not
    // from the field.
    connect(m_hoehe, &QLineEdit::textChanged, this, [this] { showPreview(); });
    connect(&m_source, &TDataSource::afterScroll, this, &TfrmGrafikDB::rowChanged);
    connect(&m_source, &TDataSource::dataSetChanged, this, &TfrmGrafikDB::rowChanged);
    // A negative field number is handled like a change of ChartData. m_storing holds back the
    // reload while StoreChart itself writes the field.
    connect(&m_source, &TDataSource::dataChanged, this, [this](int field) {
        // ChartData changed from outside the preview (restore, cancel): load it again.
        if (!m_storing && (field < 0 || field == m_table.FieldIndex(S("ChartData"))))
            loadPreview();
    });
    connect(&m_source, &TDataSource::stateChanged, this, &TfrmGrafikDB::rowChanged);

    // Placement and first fill come last, since rowChanged touches nearly all the widgets made
    // above.
    PlatzWiederherstellen(764, 798);
    rowChanged();
}

TfrmGrafikDB::~TfrmGrafikDB() { Loslassen(); }

// The filter set by UpdateValueBoxes sits on the value table in m_data, which does not belong to
// this window. If it stayed, others using that table would go on seeing only the values of the
// last kind shown here.
void TfrmGrafikDB::Loslassen() { m_data.GrafikwerteTabelle.SetFilterPredicate({}); }

// 0 stands for no row. The checks below treat it as nothing chosen yet.
int TfrmGrafikDB::kind() const
{
    return HatZeile() ? int(m_table.FieldByName(S("Wertetyp")).AsInteger()) : 0;
}

int TfrmGrafikDB::comparison() const
{
    return HatZeile() ? int(m_table.FieldByName(S("Vartyp")).AsInteger()) : 0;
}

// Can be called before each field change, since it does nothing if the row is already being
// edited.
void TfrmGrafikDB::edit()
{
    if (!Bearbeitet())
        m_table.Edit();
}

// Runs after scrolling, after a change of the data set and after a change of its state, and so
// also in the middle of an edit. Supplied records (Mitgeliefert) have these inputs locked, and
// only they can be reset to the standard.
void TfrmGrafikDB::rowChanged()
{
    const bool fix = Mitgeliefert();
    for (QWidget* w : std::initializer_list<QWidget*>{m_bezeichnung, m_ueberschrift, m_wertetyp, m_vartyp, m_oneSerie})
        w->setEnabled(!fix);
    for (TDBCheckBox* n : m_neg)
        n->setEnabled(!fix);
    m_standard->setEnabled(fix);
    UpdateValueBoxes();
    UpdateOneSerie();
    const TRowId current = m_table.Active() ? m_table.CurrentRowId() : NoRow;
    // While the same row is being edited, m_preview may be newer than ChartData and is kept.
    // During StoreChart a reload would replace it with the old text before the new one is written.
    if (current != m_shownRow || !Bearbeitet()) {
        m_shownRow = current;
        if (!m_storing)
            loadPreview();
    }
}

// Narrows the value list to the chosen kind and then opens the boxes as a chain: a box is usable
// only if the one before it is enabled and holds a value above 0. With Wert1 = 5 and Wert2 empty,
// boxes 1 and 2 are open and 3 to 9 closed.
void TfrmGrafikDB::UpdateValueBoxes()
{
    const int k = kind();
    const bool fix = Mitgeliefert();
    if (k >= 1 && k <= 4) {
        const QString flag = S(kKindFlags[k - 1]);
        // The flag's name is captured by copy because the table keeps the predicate after this
        // method has returned.
        m_data.GrafikwerteTabelle.SetFilterPredicate(
            [flag](const TRowRef& r) { return r.Value(flag).toBool(); });
    } else {
        m_data.GrafikwerteTabelle.SetFilterPredicate({});
    }
    // Only after the filter is set, so that the lists are built from the values of the current
    // kind.
    for (TDBLookupComboBox* box : m_werte)
        box->RefreshList();
    m_werte[0]->setEnabled(k >= 1 && k <= 4 && !fix);
    const int c = comparison();
    // A comparison of variants for any kind but yearly values takes a single value: each variant
    // becomes a series there, as BuildPreview shows. Boxes 2 to 9 therefore stay closed.
    if (k != 1 && k != 0 && c != 1 && c != 0) {
        for (int n = 1; n < 9; ++n)
            m_werte[std::size_t(n)]->setEnabled(false);
        return;
    }
    for (int n = 1; n < 9; ++n) {
        const bool shows = m_werte[std::size_t(n - 1)]->KeyValue().isValid() &&
                           !m_werte[std::size_t(n - 1)]->KeyValue().isNull() && m_werte[std::size_t(n - 1)]->KeyValue().toInt() > 0;
        m_werte[std::size_t(n)]->setEnabled(shows && !fix && m_werte[std::size_t(n - 1)]->isEnabled());
    }
}

// One common series exists only for yearly values without a comparison of variants, the same
// condition under which BuildPreview looks at OneSerie.
void TfrmGrafikDB::UpdateOneSerie() { m_oneSerie->setEnabled(!Mitgeliefert() && kind() == 1 && comparison() == 1); }

// Brings the nine value fields into a form that UpdateValueBoxes can show, without gaps and
// without values the comparison does not use, then updates the boxes and saves the chart.
void TfrmGrafikDB::dblcbWClick()
{
    TryDataAction([this] {
        const int k = kind(), c = comparison();
        // Tests for null first, so that a row with nothing to clear is not put into edit mode.
        const auto clear = [this](int n) {
            TField& f = m_table.FieldByName(QStringLiteral("Wert%1").arg(n));
            if (!f.IsNull()) {
                edit();
                f.Clear();
            }
        };
        if (k != 1 && c != 1 && k != 0 && c != 0) {
            for (int n = 2; n <= 9; ++n)
                clear(n);
        } else {
            // The rising order lets a gap run on to the end: with Wert2 empty Wert3 is cleared,
            // then Wert4 because Wert3 is now empty, and so on up to Wert9.
            for (int n = 1; n <= 8; ++n)
                if (m_table.FieldByName(QStringLiteral("Wert%1").arg(n)).AsInteger() <= 0)
                    clear(n + 1);
        }
    });
    UpdateValueBoxes();
    StoreChart();
}

// The value codes were picked from the list of the old kind, so none of them is kept. Clearing
// Wert1 is enough here, as dblcbWClick then clears Wert2 to Wert9 in either of its branches.
void TfrmGrafikDB::dbcbWertetypChange()
{
    if (!Bearbeitet())
        return;
    TryDataAction([this] {
        TField& w1 = m_table.FieldByName(S("Wert1"));
        if (!w1.IsNull())
            w1.Clear();
    });
    UpdateValueBoxes();
    UpdateOneSerie();
    dblcbWClick();
    for (TChartReihe& r : m_preview.Reihen)
        r.Punkte.clear();
    // dblcbWClick has already stored the chart, but still with the old series; the StoreChart
    // after this line saves it without them.
    m_preview.Reihen.clear();
    StoreChart();
}

void TfrmGrafikDB::dbcbVartypChange()
{
    if (!Bearbeitet())
        return;
    if (kind() >= 2 && comparison() >= 2)
        TryDataAction([this] {
            TField& w2 = m_table.FieldByName(S("Wert2"));
            if (!w2.IsNull())
                w2.Clear();
        });
    UpdateOneSerie();
    // The fields are tidied first because BuildPreview reads them. The second StoreChart is needed
    // since the one inside dblcbWClick ran before the series were rebuilt.
    dblcbWClick();
    BuildPreview();
    StoreChart();
}

void TfrmGrafikDB::AddPreviewSeries(TChartTemplate& chart, int kind, int index, double x, bool clear, const QString& title,
                                    const QString& label, int count)
{
    // Adds series up to index if they are missing, as bars in the palette's colours. A series that
    // already exists keeps its type, colour and title, so that choices made in the chart editor
    // survive a rebuild. Colours repeat after ten series; a missing palette entry becomes grey.
    const QList<int> colours = Settings().Colors();
    while (int(chart.Reihen.size()) < index + 1) {
        TChartReihe r;
        r.Typ = rtBalken;
        r.Farbe = tcolor(colours.value(int(chart.Reihen.size()) % 10, 0x808080));
        r.Titel = title;
        chart.Reihen.push_back(r);
    }
    TChartReihe& r = chart.Reihen[std::size_t(index)];
    if (clear)
        r.Punkte.clear();
    // Offsets that keep the sample series apart, depending on index and on the factor of 1 or -1
    // from the Neg field. Index 2 with factor 1 gives e = 100, h = 40 and o = 20, so January shows
    // 1334, March 694 and May 143. For yearly values the same input gives 12345 - 1000 = 11345.
    const double e = x * index * 50, h = x * index * 20, o = x * index * 10, v = x * index * 5;
    for (int c = 0; c < count; ++c) {
        switch (kind) {
        case 1: r.Punkte.push_back({label, 12345 - x * index * 500, QColor()}); break;
        case 2: {
            const double values[12] = {e + 1234, e + 765, h + 654, h + 456, o + 123, o + 56,
                                       o + 23,   o + 34,  o + 67,  h + 234, h + 567, e + 987};
            const char* const months[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
            for (int i = 0; i < 12; ++i)
                r.Punkte.push_back({S(months[i]), values[i], QColor()});
            break;
        }
        case 3: {
            const double values[8] = {e + 1234, e + 765, h + 654, h + 456, o + 123, o + 56, o + 23, o + 33};
            for (int i = 0; i < 8; ++i)
                r.Punkte.push_back({QStringLiteral("Eintrag %1").arg(i + 1), values[i], QColor()});
            break;
        }
        case 4: {
            const int values[20] = {10, 11, 13, 16, 20, 25, 31, 38, 46, 55, 65, 76, 88, 101, 115, 130, 146, 163, 181, 200};
            for (int i = 0; i < 20; ++i)
                r.Punkte.push_back({QString::number(i + 1), v + values[i], QColor()});
            break;
        }
        }
    }
}

// Rebuilds the points of m_preview from the record's fields, with sample numbers in place of
// calculated results. Only the series count, points and titles change; the other settings of the
// template stay. It does not save, so callers follow it with StoreChart.
void TfrmGrafikDB::BuildPreview()
{
    if (!HatZeile())
        return;
    const int k = kind(), c = comparison();
    const auto wert = [this](int n) { return int(m_table.FieldByName(QStringLiteral("Wert%1").arg(n)).AsInteger()); };
    const auto factor = [this](int n) { return m_table.FieldByName(QStringLiteral("Neg%1").arg(n)).AsBoolean() ? -1.0 : 1.0; };
    const auto titel = [this](int code) {
        // A code not found in the value table, or a table without a store, gives an empty title.
        const TRowId id = m_data.GrafikwerteTabelle.HasStore()
                              ? m_data.GrafikwerteTabelle.Lookup(S("Wert"), {code})
                              : NoRow;
        return id == NoRow ? QString() : m_data.GrafikwerteTabelle.Store().RowRef(id).Value(S("Titel")).toString();
    };
    const bool one = m_table.FieldByName(S("OneSerie")).AsBoolean();
    // Number of series the current choice needs. It decides at the end how many are kept.
    int built = 0;
    if (c == 1) {
        for (int n = 1; n <= 9; ++n) {
            if (wert(n) < 1)
                continue;
            if (one && k == 1) {
                // All values go into series 0 as one point each, labelled Wert 1, Wert 2 and so
                // on. Only the first value clears the old points; clearing at each one would leave
                // just the last.
                AddPreviewSeries(m_preview, 1, 0, factor(n), n == 1, titel(wert(n)), QStringLiteral("Wert %1").arg(n), 1);
                built = std::max(built, 1);
            } else if (k >= 1 && k <= 4) {
                AddPreviewSeries(m_preview, k, n - 1, factor(n), true, titel(wert(n)), titel(wert(n)), 1);
                // AddPreviewSeries sets the title only on series it creates, so one that existed
                // before needs the name of the newly chosen value here.
                m_preview.Reihen[std::size_t(n - 1)].Titel = titel(wert(n));
                built = std::max(built, n);
            }
        }
    } else if (c >= 2 && c <= 4 && k == 1) {
        for (int n = 1; n <= 9; ++n) {
            if (wert(n) < 1)
                continue;
            AddPreviewSeries(m_preview, 1, n - 1, factor(n), true, titel(wert(n)), S("Variante"), c == 2 ? 2 : 6);
            built = std::max(built, n);
        }
    } else if (c >= 2 && c <= 4 && (k == 2 || k == 3) && wert(1) > 0) {
        // Two variants give two sample series; the two comparisons of all variants are shown with
        // six. Each series is built from Wert1 alone.
        const int series = c == 2 ? 2 : 6;
        for (int s = 0; s < series; ++s)
            AddPreviewSeries(m_preview, k, s, factor(1), true, titel(wert(1)), QString(), 1);
        built = series;
    }
    // Drops series left from an earlier choice: with three in the template and two values chosen,
    // the third goes. A combination that none of the branches covers leaves built at 0 and so an
    // empty chart.
    if (int(m_preview.Reihen.size()) > built)
        m_preview.Reihen.resize(std::size_t(built));
    m_preview.Titel = m_table.FieldByName(S("Ueberschrift")).AsString();
    showPreview();
}

// Saves m_preview into the row and puts the row into edit mode if needed; it does not post.
// Supplied records and an empty table are left alone.
void TfrmGrafikDB::StoreChart()
{
    if (!HatZeile() || Mitgeliefert())
        return;
    // Has to be set before edit(), because both the change of state and the write to ChartData
    // send signals that lead to loadPreview.
    m_storing = true;
    TryDataAction([this] {
        edit();
        m_table.FieldByName(S("ChartData")).SetAsBytes(m_preview.ToText().toUtf8());
    });
    m_storing = false;
}

void TfrmGrafikDB::loadPreview()
{
    // Starts from an empty template, so nothing of the previous row stays visible if there is no
    // row or FromText throws.
    m_preview = TChartTemplate();
    if (HatZeile()) {
        const TField& data = m_table.FieldByName(S("ChartData"));
        try {
            m_preview = TChartTemplate::FromText(QString::fromUtf8(data.AsBytes()));
        } catch (const EBaseException& e) {
            // A damaged template shows empty; the message says why.
            ShowError(e.Message());
        }
    }
    showPreview();
}

// Replaces the chart in the view and sets the view's size from the height ratio. The record is not
// changed.
void TfrmGrafikDB::showPreview()
{
    double h = 0.44;
    if (HatZeile()) {
        bool ok = false;
        // Reads the German way of writing numbers: dots are dropped as thousands separators and
        // the comma becomes the decimal point, so 0,44 gives 0.44. Empty or unreadable text,
        // normal while typing, falls back to 0.44.
        const double v = m_hoehe->text().replace(QLatin1Char('.'), QString()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        h = ok ? v : 0.44;
    }
    // setChart hands the old chart back to the caller instead of deleting it, so it is remembered
    // here and deleted once the new one is in place.
    QChart* old = m_view->chart();
    TChartTemplate shown = m_preview;
    m_view->setChart(TChartRenderer::BuildChart(shown));
    delete old;
    m_view->setFixedSize(kPreviewBreite, std::max(1, GrafikHoehe(h, kPreviewBreite)));
}

void TfrmGrafikDB::spbtnHoehe(bool up)
{
    if (!HatZeile() || Mitgeliefert())
        return;
    TryDataAction([this, up] {
        const double h = m_table.FieldByName(S("Hoehe")).AsFloat();
        // At 1.9 the way up ends and at 0.2 the way down; the row is then not even put into edit
        // mode.
        if (up ? h >= 1.9 : h <= 0.2)
            return;
        edit();
        // Rounding to three decimals removes the binary remainder of each step: 0.7 + 0.1 comes
        // out slightly below 0.8 and is stored as 0.8.
        m_table.FieldByName(S("Hoehe")).SetAsFloat(std::round((h + (up ? 0.1 : -0.1)) * 1000) / 1000);
    });
    StoreChart();
    showPreview();
}

void TfrmGrafikDB::btnKopierenClick()
{
    KopieOhneFix();
    rowChanged();
}

void TfrmGrafikDB::btnStandardClick()
{
    StandardZurueckholen();
    rowChanged();
    // Needed besides rowChanged, which keeps m_preview if the same row is still being edited.
    loadPreview();
}

void TfrmGrafikDB::btnWorkOnChartClick()
{
    if (!HatZeile() || Mitgeliefert())
        return;
    // The editor gets a copy, so cancelling leaves m_preview as it was. An accepted result is
    // shown and stored as it is, without BuildPreview, which would put the record's title over the
    // one just entered.
    TfrmGrafikEditor editor(this, m_preview);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_preview = editor.Result();
    showPreview();
    StoreChart();
}

// --- The chart editor ----------------------------------------------------------------------------

TfrmGrafikEditor::TfrmGrafikEditor(QWidget* parent, const TChartTemplate& chart) : QDialog(parent), m_chart(chart)
{
    setObjectName(S("ChartEditor"));
    setWindowTitle(S("Grafik bearbeiten"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_titel = new QLineEdit(chart.Titel, this);
    m_titel->setObjectName(S("edtTitel"));
    form->addRow(S("Titel"), m_titel);
    m_links = new QLineEdit(chart.Links.Titel, this);
    m_links->setObjectName(S("edtAchseLinks"));
    form->addRow(S("Titel der senkrechten Achse"), m_links);
    m_unten = new QLineEdit(chart.Unten.Titel, this);
    m_unten->setObjectName(S("edtAchseUnten"));
    form->addRow(S("Titel der waagerechten Achse"), m_unten);
    m_legende = new QComboBox(this);
    m_legende->setObjectName(S("cbLegende"));
    // The position of an entry is the numeric value of TLegendenOrt, here and on the way back in
    // Result, so the order has to match the enum.
    for (const char* o : {"unten", "oben", "links", "rechts", "keine Legende"})
        m_legende->addItem(S(o));
    m_legende->setCurrentIndex(int(chart.Legende));
    form->addRow(S("Legende"), m_legende);
    m_marken = new QCheckBox(S("Werte an den Punkten anzeigen"), this);
    m_marken->setObjectName(S("cbMarken"));
    m_marken->setChecked(chart.Marken);
    form->addRow(m_marken);
    m_gitter = new QCheckBox(S("Gitterlinien"), this);
    m_gitter->setObjectName(S("cbGitter"));
    m_gitter->setChecked(chart.Links.Gitter);
    form->addRow(m_gitter);
    m_rahmen = new QCheckBox(S("Rahmen"), this);
    m_rahmen->setObjectName(S("cbRahmen"));
    m_rahmen->setChecked(chart.Rahmen);
    form->addRow(m_rahmen);
    layout->addLayout(form);

    // Row i stands for series i; Result relies on this when it writes the rows back.
    m_reihen = new QTableWidget(int(chart.Reihen.size()), 3, this);
    m_reihen->setObjectName(S("tblReihen"));
    m_reihen->setHorizontalHeaderLabels({S("Reihe"), S("Darstellung"), S("Farbe")});
    m_reihen->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < int(chart.Reihen.size()); ++i) {
        const TChartReihe& r = chart.Reihen[std::size_t(i)];
        m_reihen->setItem(i, 0, new QTableWidgetItem(r.Titel));
        // As with the legend, the index in the box is the value of TReihenTyp, so the types have
        // to be added in the order of the enum.
        auto* typ = new QComboBox(m_reihen);
        for (TReihenTyp t : {rtBalken, rtStapel, rtQuerbalken, rtLinie, rtFlaeche, rtTorte})
            typ->addItem(ReihenTypName(t));
        typ->setCurrentIndex(int(r.Typ));
        m_reihen->setCellWidget(i, 1, typ);
        // The button's text is also where the chosen colour is kept: Result turns it back into a
        // QColor, so it has to remain a colour name such as #ff0000.
        auto* colour = new QPushButton(r.Farbe.name(), m_reihen);
        colour->setStyleSheet(QStringLiteral("background-color: %1").arg(r.Farbe.name()));
        connect(colour, &QPushButton::clicked, this, [colour, this] {
            const QColor c = QColorDialog::getColor(QColor(colour->text()), this, S("Farbe der Reihe"));
            // The colour dialog returns an invalid colour when it is cancelled; the old one then
            // stays.
            if (c.isValid()) {
                colour->setText(c.name());
                colour->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
            }
        });
        m_reihen->setCellWidget(i, 2, colour);
    }
    layout->addWidget(m_reihen, 1);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Cancel)->setText(S("Abbrechen"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    resize(520, 480);
}

TChartTemplate TfrmGrafikEditor::Result() const
{
    // Starts from the template passed in, so everything the dialog does not offer, such as the
    // points, subtitles, fonts and axis limits, comes through unchanged.
    TChartTemplate t = m_chart;
    t.Titel = m_titel->text();
    t.Links.Titel = m_links->text();
    t.Unten.Titel = m_unten->text();
    t.Legende = TLegendenOrt(m_legende->currentIndex());
    t.Marken = m_marken->isChecked();
    t.Links.Gitter = m_gitter->isChecked();
    t.Rahmen = m_rahmen->isChecked();
    for (int i = 0; i < int(t.Reihen.size()) && i < m_reihen->rowCount(); ++i) {
        TChartReihe& r = t.Reihen[std::size_t(i)];
        // A table cell can be without an item or widget, and then the series keeps what it had.
        if (QTableWidgetItem* item = m_reihen->item(i, 0))
            r.Titel = item->text();
        if (auto* typ = qobject_cast<QComboBox*>(m_reihen->cellWidget(i, 1)))
            r.Typ = TReihenTyp(typ->currentIndex());
        if (auto* colour = qobject_cast<QPushButton*>(m_reihen->cellWidget(i, 2)))
            r.Farbe = QColor(colour->text());
    }
    return t;
}
