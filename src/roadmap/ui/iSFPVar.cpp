/*
 * Builds the tabbed dialog that edits one variant's row: two fixed pages for texts and sketches,
 * then one page per renovation component. Controls bind to DataSource during construction, and the
 * first show calls FormShow, which hides the pages of unset components and works out which
 * sketches are the user's own. Field changes come back through the dataChanged handler, which
 * copies a chosen catalogue sketch into the row and redraws pictures. The flags in m_eigenesBild
 * decide whether a sketch's text and picture may be edited. No code here posts the row, so changes
 * stay pending for the caller.
 */
#include "roadmap/ui/iSFPVar.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "roadmap/ISFPDaten.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QTabWidget>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
// Builds numbered field and object names: N("iSFPSkizze", 2) gives "iSFPSkizze2".
QString N(const char* base, int n) { return S(base) + QString::number(n); }

constexpr int SkizzenQualitaet = 90;  // JPEG quality of an own sketch picture

const QString EigeneSkizzeText = QStringLiteral("benutzerdefinierte Prinzipskizze (Laden mit rechter Maustaste...)");

// The component codes a sketch may belong to, in the order the list offers them.
const std::pair<const char*, const char*> SkizzenSchritte[] = {
    {"SK_WAND", "Außenwände"}, {"SK_DACH", "Dachflächen"}, {"SK_FENSTER", "Fenster"},
    {"SK_HEIZUNG", "Heizung"}, {"SK_WARMWASSER", "Warmwasser"}, {"SK_BODEN", "unterer Gebäudeabschluss"},
    {"SK_LUEFTUNG", "Lüftung"}};

// Lets a writer join an edit already in progress, since the caller normally hands over the row in
// edit state.
bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

}  // namespace

// DataSource and m_skizzen must exist before buildPages, because the controls are bound to them
// there.
TfrmiSFPVar::TfrmiSFPVar(const TISFPUmgebung& umgebung, QWidget* parent) : TfrmISFPFormular(umgebung, parent)
{
    setObjectName(S("frmiSFPVar"));
    setProperty("HelpKey", QStringLiteral("iSFP"));
    setWindowTitle(S("iSFP Informationen zur Variante"));
    DataSource = new TDataSource(this);
    DataSource->setObjectName(S("DataSource"));
    m_skizzen = new TDataSource(umgebung.Prinzipskizzen, this);
    buildPages();
    btnLaden = new QPushButton(S("Laden"), this);
    btnLaden->setObjectName(S("btnLaden"));
    btnLaden->setAutoDefault(false);
    btnSpeichern = new QPushButton(S("Speichern"), this);
    btnSpeichern->setObjectName(S("btnSpeichern"));
    btnSpeichern->setAutoDefault(false);
    connect(btnLaden, &QPushButton::clicked, this, &TfrmiSFPVar::btnLadenClick);
    connect(btnSpeichern, &QPushButton::clicked, this, &TfrmiSFPVar::btnSpeichernClick);
    FinishLayout();
    // Relies on FinishLayout having placed the button row as the second item of the form's layout.
    // If that item is not a horizontal layout, the two buttons get no place in it.
    if (auto* row = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout())) {
        row->insertWidget(1, btnLaden);
        row->insertWidget(2, btnSpeichern);
    }
    connect(PageControl, &QTabWidget::currentChanged, this, &TfrmiSFPVar::pageChanged);
    // The signal is connected after the pages were added, so the first button state has to be set
    // by hand.
    pageChanged();
    connect(DataSource, &TDataSource::dataChanged, this, [this](int field) {
        TMemTable* t = DataSource->DataSet();
        if (!t || !t->Active())
            return;
        // A changed key copies the sketch's data, while a changed picture field is just redrawn. A
        // negative field index redraws all three pictures. PrinzipskizzeChanged does not write the
        // key, so its own writes do not lead back into the first branch.
        for (int n = 1; n <= 3; ++n) {
            if (field == t->FieldIndex(N("Prinzipskizze", n)))
                PrinzipskizzeChanged(n);
            if (field < 0 || field == t->FieldIndex(N("iSFPSkizze", n)))
                showPicture(n);
        }
    });
}

// The page order matters: pageChanged takes the first two indexes as the fixed pages, so component
// pages have to follow them.
void TfrmiSFPVar::buildPages()
{
    TDataSource* v = DataSource;

    // --- Texte und Infos ---
    QFormLayout* f = AddPage(S("Texte und Infos"), S("tsTexteInfos"));
    const std::pair<const char*, const char*> flags[] = {
        {"DENAAW", "Außenwände"}, {"DENADach", "Dachflächen"},  {"DENABoden", "unterer Gebäudeabschluss"},
        {"DENAHeizung", "Heizung"}, {"DENAFenster", "Fenster"}, {"DENAWW", "Warmwasser"},
        {"DENAWLA", "Lüftungsanlage"}};
    // These boxes are disabled: they show the variant's components but cannot be changed here.
    for (const auto& [field, caption] : flags)
        AddCheck(f, v, field, S(caption))->setEnabled(false);
    // Three fields form one block of lines, so the caption stands beside the first and the others
    // get an empty one.
    for (int i = 1; i <= 3; ++i)
        AddEdit(f, v, N("iSFPVort", i).toUtf8().constData(), i == 1 ? S("Das bringt es") : QString(), 55);
    for (int i = 1; i <= 3; ++i)
        AddEdit(f, v, N("iSFPHOpti", i).toUtf8().constData(), i == 1 ? S("Optimierung der Heizung") : QString(), 52);
    AddEdit(f, v, "SanBWZeitraum", S("Anlass / Zeitpunkt"), 40);
    auto* stufe = new TDBComboBox(f->parentWidget());
    stufe->setObjectName(S("dbcmbiSFPKfWEffHaus"));
    for (const auto& [value, text] : ISFPEffizienzhausStufen())
        stufe->AddItem(text, value);
    stufe->Bind(v, S("iSFPKfWEffHaus"));
    f->addRow(S("Effizienzhaus-Niveau"), stufe);
    AddCombo(f, v, "iSFPLueft_eff_Klasse", S("Effizienz der Lüftung"), ISFPLueftungsklassen());
    AddEdit(f, v, "iSFPWaermebereitstellungsgrad", S("Wärmebereitstellungsgrad der Lüftungsanlage [%]"));
    const std::pair<const char*, const char*> komfort[] = {
        {"Komfort_Thermisch", "Thermischer Komfort"}, {"Komfort_Hitze", "Hitzeschutz"},
        {"Komfort_Schall", "Schallschutz"},           {"Komfort_Gesundheit", "Wohngesundheit"},
        {"Komfort_Wert", "Immobilienwert"},           {"Komfort_Sicherheit", "Sicherheit"},
        {"Komfort_Arch", "Architektonik"},            {"Komfort_Barriere", "Barrierefreiheit"}};
    for (const auto& [field, caption] : komfort)
        AddCheck(f, v, field, S(caption));
    AddEdit(f, v, "iSFPFoerderBesch", S("Förderprogramm 1"), 45);
    AddEdit(f, v, "iSFPFoerderName", S("förderfähige Maßnahmen 1"), 140);
    AddEdit(f, v, "iSFPFoerderBesch2", S("Förderprogramm 2"), 45);
    AddEdit(f, v, "iSFPFoerderName2", S("förderfähige Maßnahmen 2"), 140);
    AddCheck(f, v, "iSFPEEKLasse", S("EE-Klasse wird erreicht"));
    AddEdit(f, v, "iSFPBaujahr", S("Baujahr der Anlagen des Maßnahmenpakets"));

    // --- iSFP Prinzipskizzen ---
    f = AddPage(S("iSFP Prinzipskizzen"), S("tsPrinzipskizzen"));
    for (int n = 1; n <= 3; ++n) {
        QWidget* parent = f->parentWidget();
        auto* liste = new TDBLookupComboBox(parent);
        liste->setObjectName(N("dblcbPrinzipskizze", n));
        liste->setProperty("Tag", n);
        // The list shows Bezeichnung but stores the catalogue row's ID in the variant's key field,
        // which is what PrinzipskizzeChanged looks up.
        liste->SetListSource(m_skizzen);
        liste->SetKeyField(S("ID"));
        liste->SetListField(S("Bezeichnung"));
        liste->Bind(v, N("Prinzipskizze", n));
        f->addRow(S("Prinzipskizze %1").arg(n), liste);
        m_liste[n - 1] = liste;
        auto* bild = new QLabel(parent);
        bild->setObjectName(N("imgSkizze", n));
        bild->setMinimumSize(240, 160);
        bild->setFrameShape(QFrame::StyledPanel);
        bild->setAlignment(Qt::AlignCenter);
        // Qt emits customContextMenuRequested only under this policy.
        bild->setContextMenuPolicy(Qt::CustomContextMenu);
        // The lambda takes n by value, because the loop variable is gone by the time the menu is
        // requested.
        connect(bild, &QWidget::customContextMenuRequested, this, [this, n](const QPoint& pos) { pictureMenu(n, pos); });
        f->addRow(bild);
        m_bild[n - 1] = bild;
        m_skizzenText[n - 1] = AddMemo(f, v, N("iSFPSkizze", n).append(S("Text")).toUtf8().constData(), QString(), 400,
                                       nullptr, 3);
        // Locked until FormShow or PrinzipskizzeChanged finds that the sketch is the user's own.
        m_skizzenText[n - 1]->setReadOnly(true);
        auto* schritt = new TDBComboBox(parent);
        schritt->setObjectName(N("dbcmbPrinzipSchritt", n));
        for (const auto& [code, text] : SkizzenSchritte)
            schritt->AddItem(S(text), S(code));
        schritt->Bind(v, N("PrinzipSchritt", n));
        f->addRow(S("Sanierungskomponente"), schritt);
    }

    // --- Components ---
    for (const TISFPKomponente& k : ISFPKomponenten()) {
        // Nr has to lie between 1 and 7, since it indexes m_pages and currentComponent rejects
        // other values.
        const int n = k.Nr;
        f = AddPage(S(k.Seite), N("tsKomponente", n));
        // AddPage hands back the form layout, so the page itself is fetched as the last tab, which
        // holds only until another page is added.
        m_pages[n - 1] = PageControl->widget(PageControl->count() - 1);
        m_pages[n - 1]->setProperty("Tag", n);
        AddEdit(f, v, N("Name_", n).toUtf8().constData(), S("Bezeichnung"), 40);
        for (int i = 1; i <= 3; ++i)
            AddEdit(f, v, (N("Ausf", i) + S("_") + QString::number(n)).toUtf8().constData(),
                    i == 1 ? S("Ausführung") : QString(), 52);
        AddMemo(f, v, N("SoGehtEs_", n).toUtf8().constData(), S("So geht es"), 2290, nullptr, 6);
        AddMemo(f, v, N("ZuBeachten_", n).toUtf8().constData(), S("Zu beachten"), 2290, nullptr, 5);
    }
}

void TfrmiSFPVar::showEvent(QShowEvent* event)
{
    TfrmISFPFormular::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window. Together with m_shown this keeps FormShow from running again and resetting the
    // dialog.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Needs an active table. When there is none it returns early, and showEvent will not try again, so
// the table must be bound before the first show.
void TfrmiSFPVar::FormShow()
{
    TMemTable* t = DataSource->DataSet();
    if (!t || !t->Active())
        return;
    // Limits are only ever lowered: an edit of 140 characters on a field of size 100 drops to 100,
    // while on a field of size 200 it keeps 140. Size 0 sets no limit.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        if (TField* field = e->Field(); field && field->Size() > 0 && e->maxLength() > field->Size())
            e->setMaxLength(field->Size());
    // A component whose flag field is missing counts as unset. Hidden tabs keep their index, so
    // the index test in pageChanged still holds.
    for (const TISFPKomponente& k : ISFPKomponenten()) {
        const TField* flag = t->FindField(S(k.Flag));
        PageControl->setTabVisible(PageControl->indexOf(m_pages[k.Nr - 1]), flag && flag->AsBoolean());
    }
    for (int n = 1; n <= 3; ++n) {
        // An own picture keeps its description editable; a catalogue sketch's text is the catalogue's.
        TMemTable* skizzen = m_umgebung.Prinzipskizzen;
        const int id = t->FieldByName(N("Prinzipskizze", n)).AsInteger();
        bool own = false;
        // A sketch is the user's own when its key is set, is found in the catalogue and is zero or
        // negative. The null test keeps an unset key from passing as ID 0.
        if (skizzen && skizzen->Active() && !t->FieldByName(N("Prinzipskizze", n)).IsNull())
            own = skizzen->Lookup(S("ID"), {id}) != 0 && id <= 0;
        m_eigenesBild[n - 1] = own;
        m_skizzenText[n - 1]->setReadOnly(!own);
        showPicture(n);
    }
    // Hiding tabs need not change the current page, so the buttons are updated here as well.
    pageChanged();
}

// Reads the number from the page's Tag property. A page without one yields 0, which callers take
// as "no component".
int TfrmiSFPVar::currentComponent() const
{
    const QWidget* page = PageControl->currentWidget();
    const int n = page ? page->property("Tag").toInt() : 0;
    return n >= 1 && n <= 7 ? n : 0;
}

void TfrmiSFPVar::pageChanged()
{
    const bool component = PageControl->currentIndex() >= 2 && currentComponent() > 0;
    btnLaden->setEnabled(component);
    btnSpeichern->setEnabled(component);
}

void TfrmiSFPVar::btnSpeichernClick()
{
    const int n = currentComponent();
    TMemTable* t = DataSource->DataSet();
    if (!n || !t)
        return;
    // Commits before the fields are read, so that the file is built from the committed values.
    CommitEdits();
    QString file = SaveFileName(S("Textdatei Sanierungsschritt"), S("Textdatei Sanierungsschritt (*.txt)"));
    if (file.isEmpty())
        return;
    // "Wand" becomes "Wand.txt", while "Wand.dat" already has a suffix and stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += S(".txt");
    const QString suffix = S("_") + QString::number(n);
    TISFPKomponentenText text;
    text.Name = t->FieldByName(S("Name") + suffix).AsString();
    text.Ausf1 = t->FieldByName(S("Ausf1") + suffix).AsString();
    text.Ausf2 = t->FieldByName(S("Ausf2") + suffix).AsString();
    text.Ausf3 = t->FieldByName(S("Ausf3") + suffix).AsString();
    text.SoGehtEs = t->FieldByName(S("SoGehtEs") + suffix).AsString();
    text.ZuBeachten = t->FieldByName(S("ZuBeachten") + suffix).AsString();
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(WriteISFPKomponentenDatei(text)) < 0 || !out.commit())
        ShowError(S("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(file)));
}

void TfrmiSFPVar::btnLadenClick()
{
    const int n = currentComponent();
    TMemTable* t = DataSource->DataSet();
    if (!n || !t)
        return;
    const QString file = OpenFileName(S("Textdatei Sanierungsschritt"), S("Textdatei Sanierungsschritt (*.txt)"));
    if (file.isEmpty())
        return;
    CommitEdits();
    QFile in(file);
    TISFPKomponentenText text;
    // The file is read and parsed completely before a field is touched, so an unreadable file
    // leaves the row unchanged.
    if (!in.open(QIODevice::ReadOnly) || !ReadISFPKomponentenDatei(in.readAll(), text)) {
        ShowError(ISFPKomponentenDateiFehler, S("Fehler"));
        return;
    }
    const QString suffix = S("_") + QString::number(n);
    TryDataAction([&] {
        if (!Editing(*t))
            t->Edit();
        t->FieldByName(S("Name") + suffix).SetAsString(text.Name);
        t->FieldByName(S("Ausf1") + suffix).SetAsString(text.Ausf1);
        t->FieldByName(S("Ausf2") + suffix).SetAsString(text.Ausf2);
        t->FieldByName(S("Ausf3") + suffix).SetAsString(text.Ausf3);
        t->FieldByName(S("SoGehtEs") + suffix).SetAsString(text.SoGehtEs);
        t->FieldByName(S("ZuBeachten") + suffix).SetAsString(text.ZuBeachten);
    });
}

// Brings text, picture and edit permission into line with the key. An unset or unknown key clears
// both fields, an own sketch keeps what is there, and a catalogue sketch overwrites both with
// copies.
void TfrmiSFPVar::PrinzipskizzeChanged(int n)
{
    TMemTable* t = DataSource->DataSet();
    TMemTable* skizzen = m_umgebung.Prinzipskizzen;
    if (!t || n < 1 || n > 3)
        return;
    TryDataAction([&] {
        if (!Editing(*t))
            t->Edit();
        TField& key = t->FieldByName(N("Prinzipskizze", n));
        TField& text = t->FieldByName(N("iSFPSkizze", n) + S("Text"));
        TField& bild = t->FieldByName(N("iSFPSkizze", n));
        // Locate moves the catalogue's cursor to the sketch, and the later reads of ID, Text and
        // Bild depend on that position.
        const bool found = !key.IsNull() && skizzen && skizzen->Active() && skizzen->Locate(S("ID"), key.AsInteger());
        if (!found) {
            m_eigenesBild[n - 1] = false;
            text.SetAsString(QString());
            bild.SetValue(QVariant());
        } else if (skizzen->FieldByName(S("ID")).AsInteger() <= 0) {
            m_eigenesBild[n - 1] = true;
            if (text.AsString().isEmpty())
                text.SetAsString(EigeneSkizzeText);
        } else {
            m_eigenesBild[n - 1] = false;
            text.SetAsString(skizzen->FieldByName(S("Text")).AsString());
            // The catalogue's picture, as JPEG whatever it was stored as.
            const QByteArray bytes = skizzen->FieldByName(S("Bild")).AsBytes();
            // The format is recognised from the bytes. Data that cannot be decoded clears the
            // picture, but the catalogue text stays.
            QImage image = QImage::fromData(bytes);
            if (image.isNull()) {
                bild.SetValue(QVariant());
            } else {
                QByteArray jpeg;
                QBuffer buffer(&jpeg);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "JPEG", SkizzenQualitaet);
                bild.SetAsBytes(jpeg);
            }
        }
    });
    m_skizzenText[n - 1]->setReadOnly(!m_eigenesBild[n - 1]);
    showPicture(n);
}

// Ignored unless sketch n is marked as the user's own, so a catalogue picture cannot be replaced
// this way.
void TfrmiSFPVar::SetOwnPicture(int n, const QImage& image)
{
    TMemTable* t = DataSource->DataSet();
    if (!t || n < 1 || n > 3 || !m_eigenesBild[n - 1])
        return;
    TryDataAction([&] {
        if (!Editing(*t))
            t->Edit();
        TField& bild = t->FieldByName(N("iSFPSkizze", n));
        // This return leaves just the lambda; showPicture still runs afterwards and empties the
        // label.
        if (image.isNull() || image.width() <= 0) {
            bild.SetValue(QVariant());
            return;
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // JPEG has no alpha channel, so the image is first brought to an opaque format.
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", SkizzenQualitaet);
        bild.SetAsBytes(jpeg);
    });
    showPicture(n);
}

// Draws from the variant's own field, not from the catalogue. Here n is not checked, so callers
// must pass 1 to 3.
void TfrmiSFPVar::showPicture(int n)
{
    TMemTable* t = DataSource->DataSet();
    QLabel* label = m_bild[n - 1];
    if (!label)
        return;
    QImage image;
    if (t && t->Active())
        if (const TField* f = t->FindField(N("iSFPSkizze", n)))
            image = QImage::fromData(f->AsBytes());
    if (image.isNull()) {
        label->setPixmap(QPixmap());
        return;
    }
    // Scaling to the fixed minimum of 240 by 160 keeps the pixmap from enlarging the label: a
    // picture of 1200 by 600 is shown as 240 by 120.
    label->setPixmap(QPixmap::fromImage(image.scaled(label->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmiSFPVar::pictureMenu(int n, const QPoint& pos)
{
    // A catalogue sketch's picture is the catalogue's: no commands on it.
    if (!m_eigenesBild[n - 1])
        return;
    // The menu can live on the stack because exec blocks until it is closed.
    QMenu menu(this);
    menu.addAction(S("Einfügen"), this, [this, n] { SetOwnPicture(n, QApplication::clipboard()->image()); });
    menu.addAction(S("Löschen"), this, [this, n] { SetOwnPicture(n, QImage()); });
    menu.addAction(S("Laden..."), this, [this, n] {
        const QString file = OpenFileName(S("Bild laden"), S("Bilder (*.jpg *.jpeg *.png *.bmp)"));
        if (file.isEmpty())
            return;
        const QImage image(file);
        // Checked before the call, because SetOwnPicture would take a null image as a request to
        // delete the picture.
        if (image.isNull()) {
            ShowError(S("Die Datei \"%1\" ist kein lesbares Bild.").arg(QDir::toNativeSeparators(file)));
            return;
        }
        SetOwnPicture(n, image);
    });
    menu.exec(m_bild[n - 1]->mapToGlobal(pos));
}

// Commits first, so that the optional SetModified callback and the caller meet the final values
// once the dialog is accepted.
void TfrmiSFPVar::btnCloseClick()
{
    CommitEdits();
    if (SetModified)
        SetModified();
    accept();
}
