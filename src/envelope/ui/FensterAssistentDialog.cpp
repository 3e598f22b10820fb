#include "envelope/ui/FensterAssistentDialog.h"

#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

const QString kEingabeFehler = QString::fromUtf8("Fehler bei den Eingabedaten! Bitte überprüfen...");

QLineEdit* numberEdit(QWidget* parent, const QString& name, const QString& text, int tag = -2)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setProperty("Tag", tag);
    return edit;
}

QComboBox* choices(QWidget* parent, const QString& name, const QList<double>& values, int decimals,
                   const QString& text)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    for (double v : values)
        box->addItem(FormatFloat(v, decimals));
    box->setEditText(text);
    box->lineEdit()->setProperty("Tag", -2);
    return box;
}

QList<double> steps(double from, double to, double step)
{
    QList<double> values;
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        values << std::round((from + i * step) * 1000) / 1000;
    return values;
}

bool readFloat(const QString& text, float& value)
{
    double v = 0;
    if (!TryStrToFloat(text.trimmed(), v))
        return false;
    value = float(v);
    return true;
}

// Unreadable numbers count as 0 in the build-up assistant's input check.
double orZero(const QLineEdit* edit)
{
    double v = 0;
    return TryStrToFloat(edit->text().trimmed(), v) ? v : 0.0;
}

QLabel* text(QWidget* parent, const QString& content)
{
    auto* label = new QLabel(content, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

bool FaNumberKeyFilter(QLineEdit* edit, QKeyEvent* key)
{
    if (!edit)
        return false;
    const QVariant tag = edit->property("Tag");
    if (!tag.isValid() || tag.toInt() >= 0)
        return false;
    const QString t = key->text();
    if (t.isEmpty() || key->key() == Qt::Key_Backspace || !t.at(0).isPrint())
        return false;
    const bool count = tag.toInt() == -1;
    if (t == QLatin1String(".") || t == QLatin1String(",")) {
        if (!count)
            edit->insert(QStringLiteral(","));
        return true;
    }
    return !(t.size() == 1 && t.at(0).isDigit());
}

// --- Material values ------------------------------------------------------------------------

TFaVerglasungPage::TFaVerglasungPage(QWidget* parent, bool mitName) : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    if (mitName) {
        edtName = new QLineEdit(S("Wärmeschutzverglasung"), this);
        edtName->setObjectName(QStringLiteral("edtVerglasungName"));
        form->addRow(S("Bezeichnung"), edtName);
    }
    QList<double> ug = steps(0.6, 1.3, 0.1);
    ug << 2.8 << 5.6;
    cbUg = choices(this, QStringLiteral("cbUg"), ug, 1, S("0,7"));
    cbUf = choices(this, QStringLiteral("cbUf"), steps(1.2, 2.2, 0.1), 1, S("1,2"));
    cbPsig = choices(this, QStringLiteral("cbPsig"), steps(0.02, 0.08, 0.01), 2, S("0,04"));
    cbUp = choices(this, QStringLiteral("cbUp"), ug, 1, QString());
    cbPsip = choices(this, QStringLiteral("cbPsip"), steps(0.02, 0.08, 0.01), 2, QString());
    edtG = numberEdit(this, QStringLiteral("edtG"), S("0,56"));
    edtTD65 = numberEdit(this, QStringLiteral("edtTD65"), S("0,70"));
    edtDU = numberEdit(this, QStringLiteral("edtDU"), QString());
    form->addRow(S("Ug [W/(m²K)]"), cbUg);
    form->addRow(S("Uf [W/(m²K)]"), cbUf);
    form->addRow(S("Ψg [W/(mK)]"), cbPsig);
    form->addRow(S("g [-]"), edtG);
    form->addRow(S("τD65 [-]"), edtTD65);
    form->addRow(S("Up [W/(m²K)]"), cbUp);
    form->addRow(S("Ψp [W/(mK)]"), cbPsip);
    form->addRow(S("ΔU [W/(m²K)]"), edtDU);
    btnSuchen = new QPushButton(S("Datenbank durchsuchen"), this);
    btnSuchen->setObjectName(QStringLiteral("btnSuchen"));
    form->addRow(btnSuchen);
}

void TFaVerglasungPage::Show(const TFaVerglasung& v)
{
    if (edtName)
        edtName->setText(v.name);
    cbUg->setEditText(FormatFloat(v.Ug, 2));
    cbUf->setEditText(FormatFloat(v.Uf, 2));
    cbUp->setEditText(FormatFloat(v.Up, 2));
    edtG->setText(FormatFloat(v.g, 2));
    edtTD65->setText(FormatFloat(v.tD65, 2));
    edtDU->setText(FormatFloat(v.dU, 2));
    cbPsig->setEditText(FormatFloat(v.Psig, 3));
    cbPsip->setEditText(FormatFloat(v.Psip, 3));
}

bool TFaVerglasungPage::Read(TFaVerglasung& v)
{
    if (cbUp->currentText().trimmed().isEmpty())
        cbUp->setEditText(QStringLiteral("0"));
    if (cbPsip->currentText().trimmed().isEmpty())
        cbPsip->setEditText(QStringLiteral("0"));
    if (edtDU->text().trimmed().isEmpty())
        edtDU->setText(QStringLiteral("0"));
    TFaVerglasung r = v;
    const bool ok = readFloat(cbUg->currentText(), r.Ug) && readFloat(cbUf->currentText(), r.Uf) &&
                    readFloat(edtG->text(), r.g) && readFloat(cbPsig->currentText(), r.Psig) &&
                    readFloat(cbUp->currentText(), r.Up) && readFloat(cbPsip->currentText(), r.Psip) &&
                    readFloat(edtDU->text(), r.dU) && readFloat(edtTD65->text(), r.tD65);
    if (!ok)
        return false;
    if (edtName)
        r.name = edtName->text();
    v = r;
    return true;
}

// --- Page sequence ----------------------------------------------------------------------------

TFaSeitenDialog::TFaSeitenDialog(QWidget* parent, const QString& name) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(S("Assistent für Fenstertypen"));
    auto* layout = new QVBoxLayout(this);
    PageManager = new QStackedWidget(this);
    PageManager->setObjectName(QStringLiteral("PageManager"));
    layout->addWidget(PageManager, 1);
}

void TFaSeitenDialog::FinishPages()
{
    auto* row = new QHBoxLayout;
    btnZurueck = new QPushButton(S("<< Zurück"), this);
    btnZurueck->setObjectName(QStringLiteral("btnZurueck"));
    btnWeiter = new QPushButton(S("Weiter >>"), this);
    btnWeiter->setObjectName(QStringLiteral("btnWeiter"));
    btnEnde = new QPushButton(S("Abbruch"), this);
    btnEnde->setObjectName(QStringLiteral("btnEnde"));
    row->addStretch();
    row->addWidget(btnZurueck);
    row->addWidget(btnWeiter);
    row->addWidget(btnEnde);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(btnWeiter, &QPushButton::clicked, this, &TFaSeitenDialog::Weiter);
    connect(btnZurueck, &QPushButton::clicked, this, &TFaSeitenDialog::Zurueck);
    connect(btnEnde, &QPushButton::clicked, this, [this] {
        if (Seite() == PageManager->count())
            accept();
        else
            reject();
    });
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    PageChanged();
}

bool TFaSeitenDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && FaNumberKeyFilter(qobject_cast<QLineEdit*>(watched),
                                                               static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

int TFaSeitenDialog::Seite() const { return PageManager->currentIndex() + 1; }

void TFaSeitenDialog::Weiter()
{
    if (Seite() >= PageManager->count() || !PageLeave(Seite()))
        return;
    PageManager->setCurrentIndex(PageManager->currentIndex() + 1);
    PageChanged();
}

void TFaSeitenDialog::Zurueck()
{
    if (Seite() <= 1)
        return;
    PageManager->setCurrentIndex(PageManager->currentIndex() - 1);
    PageChanged();
}

void TFaSeitenDialog::PageChanged()
{
    const bool last = Seite() == PageManager->count();
    btnZurueck->setEnabled(Seite() > 1);
    btnWeiter->setEnabled(!last);
    btnEnde->setText(last ? S("Fertig") : S("Abbruch"));
    btnEnde->setDefault(last);
    btnWeiter->setDefault(!last);
}

// --- Window assistant -------------------------------------------------------------------------

TfrmFensterAssistent::TfrmFensterAssistent(QWidget* parent, TMemTable& ftyp, const TMemTable& flaechen,
                                           const TMemTable& aufbau, const TMemTable& fenster)
    : TFaSeitenDialog(parent, QStringLiteral("frmFensterAssistent")), m_ftyp(ftyp), m_flaechen(flaechen),
      m_fenster(fenster)
{

    // 1 Introduction.
    PageManager->addWidget(text(this, S("Der Assistent legt mehrere gleiche Fenster auf einmal an: Wählen Sie eine "
                                        "Fensterform, geben Sie ihre Maße und die Verglasung ein und legen Sie fest, "
                                        "wie viele Fenster in welchem Bauteil liegen. Flächen und Längen werden als "
                                        "Berechnung in den Fenstern dokumentiert.")));

    // 2 Shape and dimensions.
    auto* shape = new QWidget(this);
    {
        auto* sl = new QGridLayout(shape);
        cbForm = new QComboBox(shape);
        cbForm->setObjectName(QStringLiteral("cbForm"));
        for (const TRowRef& r : ftyp.Rows())
            cbForm->addItem(r.AsString(ftyp.FieldIndex(QStringLiteral("Name"))),
                            r.AsInteger(ftyp.FieldIndex(QStringLiteral("Nr"))));
        sl->addWidget(cbForm, 0, 0, 1, 2);
        imgForm = new QLabel(shape);
        imgForm->setObjectName(QStringLiteral("imgForm"));
        imgForm->setFixedSize(220, 220);
        sl->addWidget(imgForm, 1, 0, 9, 1);
        lblMemo = text(shape, QString());
        lblMemo->setObjectName(QStringLiteral("lblMemo"));
        sl->addWidget(lblMemo, 10, 0, 1, 2);
        const char* const captions[] = {"b [m]", "h1 [m]", "h2 [m]", "h3 [m]", "d1 [m]", "d2 [m]", "d3 [m]", "d4 [m]"};
        for (int i = 0; i < 8; ++i) {
            const QString name = S(FaMassFelder()[std::size_t(i)]);
            lblMass[std::size_t(i)] = new QLabel(S(captions[i]), shape);
            edtMass[std::size_t(i)] = numberEdit(shape, QStringLiteral("edt_") + name, QString());
            auto* row = new QHBoxLayout;
            row->addWidget(lblMass[std::size_t(i)]);
            row->addWidget(edtMass[std::size_t(i)]);
            sl->addLayout(row, 1 + i, 1);
        }
        connect(cbForm, &QComboBox::currentIndexChanged, this, &TfrmFensterAssistent::FTypChanged);
    }
    PageManager->addWidget(shape);

    // 3 Glazing.
    auto* glazing = new QWidget(this);
    {
        auto* gl = new QVBoxLayout(glazing);
        rbNeu = new QRadioButton(S("neuen Fensteraufbau anlegen"), glazing);
        rbNeu->setObjectName(QStringLiteral("rbNeu"));
        rbNeu->setChecked(true);
        verglasung = new TFaVerglasungPage(glazing, true);
        rbVorhanden = new QRadioButton(S("vorhandenen Fensteraufbau verwenden"), glazing);
        rbVorhanden->setObjectName(QStringLiteral("rbVorhanden"));
        cbAufbau = new QComboBox(glazing);
        cbAufbau->setObjectName(QStringLiteral("cbAufbau"));
        const int name = aufbau.FieldIndex(QStringLiteral("Bauteilname")), id = aufbau.FieldIndex(QStringLiteral("ID"));
        if (name >= 0 && id >= 0 && aufbau.HasStore())
            for (const TRowRef& r : aufbau.Rows())
                cbAufbau->addItem(r.AsString(name), int(r.AsInteger(id)));
        gl->addWidget(rbNeu);
        gl->addWidget(verglasung);
        gl->addWidget(rbVorhanden);
        gl->addWidget(cbAufbau);
        gl->addStretch();
        connect(rbNeu, &QRadioButton::toggled, this, &TfrmFensterAssistent::rbFAufbauClick);
        connect(verglasung->btnSuchen, &QPushButton::clicked, this, &TfrmFensterAssistent::btnSuchenClick);
        rbFAufbauClick();
    }
    PageManager->addWidget(glazing);

    // 4 Counts.
    auto* counts = new QWidget(this);
    {
        auto* cl = new QGridLayout(counts);
        edtFensterName = new QLineEdit(counts);
        edtFensterName->setObjectName(QStringLiteral("edtFensterName"));
        cl->addWidget(new QLabel(S("Bezeichnung"), counts), 0, 0);
        cl->addWidget(edtFensterName, 0, 1, 1, 3);
        cbOrientierung = new QCheckBox(S("Orientierung der Fensterbezeichnung hinzufügen"), counts);
        cbOrientierung->setObjectName(QStringLiteral("cbOrientierung"));
        cbOrientierung->setChecked(true);
        cl->addWidget(cbOrientierung, 1, 0, 1, 4);
        cl->addWidget(new QLabel(S("Anzahl"), counts), 2, 0);
        cl->addWidget(new QLabel(S("Bauteil für Flächenabzug"), counts), 2, 3);
        const int name = flaechen.FieldIndex(QStringLiteral("Bauteilname")), id = flaechen.FieldIndex(QStringLiteral("ID"));
        for (int i = 0; i < 4; ++i) {
            const std::size_t k = std::size_t(i);
            edtAnzahl[k] = numberEdit(counts, QStringLiteral("edtAnzahl%1").arg(i + 1), QString(), -1);
            btnUp[k] = new QToolButton(counts);
            btnUp[k]->setObjectName(QStringLiteral("SpinButtonUp%1").arg(i + 1));
            btnUp[k]->setArrowType(Qt::UpArrow);
            btnDown[k] = new QToolButton(counts);
            btnDown[k]->setObjectName(QStringLiteral("SpinButtonDown%1").arg(i + 1));
            btnDown[k]->setArrowType(Qt::DownArrow);
            cbBauteil[k] = new QComboBox(counts);
            cbBauteil[k]->setObjectName(QStringLiteral("cbBauteil%1").arg(i + 1));
            cbBauteil[k]->addItem(QString(), 0);
            if (name >= 0 && id >= 0 && flaechen.HasStore())
                for (const TRowRef& r : flaechen.Rows())
                    cbBauteil[k]->addItem(r.AsString(name), int(r.AsInteger(id)));
            cl->addWidget(edtAnzahl[k], 3 + i, 0);
            cl->addWidget(btnUp[k], 3 + i, 1);
            cl->addWidget(btnDown[k], 3 + i, 2);
            cl->addWidget(cbBauteil[k], 3 + i, 3);
            connect(btnUp[k], &QToolButton::clicked, this, [this, i] { Spin(i, 1); });
            connect(btnDown[k], &QToolButton::clicked, this, [this, i] { Spin(i, -1); });
        }
        cl->setRowStretch(7, 1);
    }
    PageManager->addWidget(counts);

    // 5 Summary.
    PageManager->addWidget(text(this, S("Mit \"Fertig\" werden die Fenster und ihre Fensteraufbauten angelegt.")));

    FinishPages();
    FTypChanged();
}

void TfrmFensterAssistent::showEvent(QShowEvent* event)
{
    verglasung->btnSuchen->setEnabled(bool(DatenbankSuchen) && rbNeu->isChecked());
    QDialog::showEvent(event);
}

void TfrmFensterAssistent::FTypChanged()
{
    const QVariant nr = cbForm->currentData();
    if (!nr.isValid() || !m_ftyp.Locate(QStringLiteral("Nr"), QVariantList{nr}))
        return;
    QPixmap sketch;
    sketch.loadFromData(m_ftyp.FieldByName(QStringLiteral("Bild")).AsBytes());
    imgForm->setPixmap(sketch);
    const QString memo = m_ftyp.FieldByName(QStringLiteral("Memo")).AsString();
    imgForm->setToolTip(memo);
    lblMemo->setText(memo);
    for (std::size_t i = 0; i < 8; ++i) {
        const bool used = m_ftyp.FieldByName(S(FaMassFelder()[i])).AsBoolean();
        edtMass[i]->setEnabled(used);
        lblMass[i]->setEnabled(used);
    }
}

void TfrmFensterAssistent::rbFAufbauClick()
{
    const bool neu = rbNeu->isChecked();
    verglasung->setEnabled(neu);
    verglasung->btnSuchen->setEnabled(neu && bool(DatenbankSuchen));
    cbAufbau->setEnabled(!neu);
}

void TfrmFensterAssistent::btnSuchenClick()
{
    TFaVerglasung v;
    if (!DatenbankSuchen || !verglasung->Read(v))
        v = TFaVerglasung{};
    if (DatenbankSuchen && DatenbankSuchen(v))
        verglasung->Show(v);
}

void TfrmFensterAssistent::Spin(int row, int delta)
{
    QLineEdit* edit = edtAnzahl[std::size_t(row)];
    int n = 0;
    if (!TryStrToInt(edit->text().trimmed(), n))
        n = 0;
    edit->setText(QString::number(std::max(0, n + delta)));
}

bool TfrmFensterAssistent::PageLeave(int page)
{
    switch (page) {
    case 2: {
        TFaEingaben in{};
        for (std::size_t i = 0; i < 8; ++i) {
            if (!edtMass[i]->isEnabled()) {
                edtMass[i]->clear();
                continue;
            }
            if (!readFloat(edtMass[i]->text(), in[i + 1])) {
                ShowError(kEingabeFehler);
                return false;
            }
        }
        in[9] = m_ftyp.FieldByName(QStringLiteral("aa")).AsBoolean() ? FaSchraegRahmen(in[1], in[2], in[3], in[5]) : 0;
        m_daten.eingaben = in;
        m_daten.formeln = FaFormeln(m_ftyp);
        return true;
    }
    case 3: {
        if (!verglasung->Read(m_daten.verglasung)) {
            ShowError(kEingabeFehler);
            return false;
        }
        m_daten.neuerAufbau = rbNeu->isChecked();
        m_daten.aufbauID = cbAufbau->currentData().toInt();
        if (!m_daten.neuerAufbau && m_daten.aufbauID < 3) {
            ShowError(S("Es muss ein Aufbau ausgewählt werden."));
            return false;
        }
        return true;
    }
    case 4: {
        m_daten.fensterName = edtFensterName->text();
        m_daten.orientierung = cbOrientierung->isChecked();
        for (std::size_t i = 0; i < 4; ++i) {
            int n = 0;
            m_daten.anzahl[i] = TryStrToInt(edtAnzahl[i]->text().trimmed(), n) ? n : 0;
            m_daten.bauteilID[i] = cbBauteil[i]->currentData().toInt();
        }
        if (m_daten.fensterName.trimmed().isEmpty()) {
            ShowError(S("Bitte geben Sie eine Bezeichnung für die Fenster an."));
            return false;
        }
        const QString refusal = FaZeilenPruefen(m_daten, m_flaechen, m_fenster);
        if (!refusal.isEmpty()) {
            ShowError(refusal);
            return false;
        }
        return true;
    }
    default: return true;
    }
}

// --- Build-up assistant -------------------------------------------------------------------------

void TFa2Skizze_Widget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    p.setPen(QPen(palette().text().color(), 1));
    const TFa2Skizze s = Fa2Skizzieren(masse);
    for (const QRectF& r : s.rechtecke)
        p.drawRect(r);
    for (const QLineF& l : s.linien)
        p.drawLine(l);
}

TfrmFensterAssistent2::TfrmFensterAssistent2(QWidget* parent)
    : TFaSeitenDialog(parent, QStringLiteral("frmFensterAssistent2"))
{

    auto* first = new QWidget(this);
    {
        auto* fl = new QFormLayout(first);
        fl->addRow(text(first, S("Der Assistent ermittelt aus den Maßen eines Fensters die Flächen und Längen "
                                 "des Fensteraufbaus.")));
        edtName = new QLineEdit(S("Fensteraufbau"), first);
        edtName->setObjectName(QStringLiteral("edtName"));
        fl->addRow(S("Bezeichnung"), edtName);
    }
    PageManager->addWidget(first);

    auto* dims = new QWidget(this);
    {
        auto* dl = new QHBoxLayout(dims);
        auto* form = new QFormLayout;
        const auto edit = [&](const char* name, const char* caption, const char* value) {
            QLineEdit* e = numberEdit(dims, S(name), S(value));
            form->addRow(S(caption), e);
            connect(e, &QLineEdit::editingFinished, this, &TfrmFensterAssistent2::EditChange);
            connect(e, &QLineEdit::textEdited, this, [this] { SkPaintBox1->masse = readMasse(); SkPaintBox1->update(); });
            return e;
        };
        edtW = edit("edtW", "Breite b [cm]", "100");
        edtH = edit("edtH", "Höhe h [cm]", "200");
        edtBf = edit("edtBf", "Fugenbreite [cm]", "2");
        edtBbr = edit("edtBbr", "b Blendrahmen [cm]", "6");
        edtBfr = edit("edtBfr", "b Flügelrahmen [cm]", "4");
        cbOberlicht = new QCheckBox(S("Oberlicht"), dims);
        cbOberlicht->setObjectName(QStringLiteral("cbOberlicht"));
        form->addRow(cbOberlicht);
        edtHOL = edit("edtHOL", "h Oberlicht [cm]", "0");
        seP = new QSpinBox(dims);
        seP->setObjectName(QStringLiteral("seP"));
        seP->setRange(0, 20);
        form->addRow(S("n Pfosten"), seP);
        seR = new QSpinBox(dims);
        seR->setObjectName(QStringLiteral("seR"));
        seR->setRange(0, 20);
        form->addRow(S("n Riegel"), seR);
        edtBPf = edit("edtBPf", "b Pfosten [cm]", "6");
        edtBRi = edit("edtBRi", "b Riegel [cm]", "6");
        cbFestePfosten = new QCheckBox(S("feststehende Pfosten"), dims);
        cbFestePfosten->setObjectName(QStringLiteral("cbFestePfosten"));
        cbFestePfosten->setChecked(true);
        form->addRow(cbFestePfosten);
        for (QCheckBox* box : {cbOberlicht, cbFestePfosten})
            connect(box, &QCheckBox::toggled, this, &TfrmFensterAssistent2::EditChange);
        for (QSpinBox* box : {seP, seR})
            connect(box, &QSpinBox::valueChanged, this, &TfrmFensterAssistent2::EditChange);
        dl->addLayout(form);
        SkPaintBox1 = new TFa2Skizze_Widget(dims);
        SkPaintBox1->setObjectName(QStringLiteral("SkPaintBox1"));
        dl->addWidget(SkPaintBox1);
    }
    PageManager->addWidget(dims);

    verglasung = new TFaVerglasungPage(this, false);
    connect(verglasung->btnSuchen, &QPushButton::clicked, this, &TfrmFensterAssistent2::btnSuchenClick);
    PageManager->addWidget(verglasung);

    PageManager->addWidget(text(this, S("Mit \"Fertig\" werden die Werte in den Fensteraufbau geschrieben.")));

    FinishPages();
    EditChange();
}

void TfrmFensterAssistent2::Start(const QString& name, const TFa2Masse& m, const TFa2Werte& w)
{
    m_busy = true;
    edtName->setText(name);
    edtW->setText(FloatToStr(m.W));
    edtH->setText(FloatToStr(m.H));
    edtBf->setText(FloatToStr(m.bf));
    edtBbr->setText(FloatToStr(m.bbr));
    edtBfr->setText(FloatToStr(m.bfr));
    edtBPf->setText(FloatToStr(m.bPf));
    edtBRi->setText(FloatToStr(m.bRi));
    edtHOL->setText(FloatToStr(m.hOL));
    seP->setValue(m.nP);
    seR->setValue(m.nR);
    cbOberlicht->setChecked(m.oberlicht);
    cbFestePfosten->setChecked(m.festePfosten);
    m_busy = false;
    verglasung->Show(w);
    m_werte = w;
    EditChange();
}

QString TfrmFensterAssistent2::Name() const { return edtName->text(); }

TFa2Masse TfrmFensterAssistent2::readMasse() const
{
    TFa2Masse m;
    m.W = orZero(edtW);
    m.H = orZero(edtH);
    m.bf = orZero(edtBf);
    m.bbr = orZero(edtBbr);
    m.bfr = orZero(edtBfr);
    m.bPf = orZero(edtBPf);
    m.bRi = orZero(edtBRi);
    m.hOL = orZero(edtHOL);
    m.nP = seP->value();
    m.nR = seR->value();
    m.oberlicht = cbOberlicht->isChecked();
    m.festePfosten = cbFestePfosten->isChecked();
    return m;
}

TFa2Masse TfrmFensterAssistent2::Masse() const
{
    TFa2Masse m = readMasse();
    Fa2Klemmen(m);
    return m;
}

void TfrmFensterAssistent2::EditChange()
{
    if (m_busy)
        return;
    m_busy = true;
    const TFa2Masse before = readMasse();
    TFa2Masse m = before;
    Fa2Klemmen(m);
    const auto put = [](QLineEdit* e, double was, double now, bool whole) {
        if (now != was)
            e->setText(whole ? FormatFloat(now, 0) : FloatToStr(now));
    };
    put(edtBf, before.bf, m.bf, false);
    put(edtBbr, before.bbr, m.bbr, false);
    put(edtBfr, before.bfr, m.bfr, false);
    put(edtBPf, before.bPf, m.bPf, false);
    put(edtBRi, before.bRi, m.bRi, false);
    put(edtHOL, before.hOL, m.hOL, true);
    put(edtW, before.W, m.W, true);
    put(edtH, before.H, m.H, true);
    SkPaintBox1->masse = m;
    SkPaintBox1->update();
    m_busy = false;
}

void TfrmFensterAssistent2::PageChanged()
{
    TFaSeitenDialog::PageChanged();
    verglasung->btnSuchen->setEnabled(bool(DatenbankSuchen));
}

bool TfrmFensterAssistent2::PageLeave(int page)
{
    if (page == 2)
        EditChange();
    if (page != 3)
        return true;
    if (!verglasung->Read(m_werte)) {
        ShowError(kEingabeFehler);
        return false;
    }
    return true;
}

void TfrmFensterAssistent2::btnSuchenClick()
{
    TFaVerglasung v;
    if (DatenbankSuchen && DatenbankSuchen(v))
        verglasung->Show(v);
}
