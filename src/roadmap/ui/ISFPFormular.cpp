#include "roadmap/ui/ISFPFormular.h"

#include "platform/db/MemTable.h"
#include "platform/office/RtfReader.h"
#include "platform/os/Prompt.h"
#include "platform/os/TextCodec.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/SpellCheck.h"
#include "platform/widgets/ui/LexSuch.h"
#include "roadmap/ISFPDaten.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// A plain-text edit has no length limit of its own: a paste or a typed character past the
// limit is cut off again.
void LimitMemo(QPlainTextEdit* memo, int limit)
{
    if (limit <= 0)
        return;
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, limit] {
        const QString text = memo->toPlainText();
        if (text.size() <= limit)
            return;
        QTextCursor cursor = memo->textCursor();
        const int pos = std::min(cursor.position(), limit);
        memo->setPlainText(text.left(limit));
        cursor = memo->textCursor();
        cursor.setPosition(pos);
        memo->setTextCursor(cursor);
    });
}

}  // namespace

TfrmISFPFormular::TfrmISFPFormular(const TISFPUmgebung& umgebung, QWidget* parent)
    : QDialog(parent), m_umgebung(umgebung), m_checker(CreateGermanSpellChecker(umgebung.DBPath))
{
    OpenFileName = [this](const QString& caption, const QString& filter) {
        return QFileDialog::getOpenFileName(this, caption, QString(), filter);
    };
    SaveFileName = [this](const QString& caption, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, QString(), filter);
    };
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(S("PageControl"));
    m_richText = new QTextEdit(this);
    m_richText->setObjectName(S("wpRichText"));
    m_richText->hide();
    m_hiddenEdit = new QLineEdit(this);
    m_hiddenEdit->setObjectName(S("edtHidden"));
    m_hiddenEdit->setFixedSize(0, 0);
    btnOK = new QPushButton(S("OK"), this);
    btnOK->setObjectName(S("btnOK"));
    btnOK->setDefault(false);
    btnOK->setAutoDefault(false);
    btnCancel = new QPushButton(S("Abbruch"), this);
    btnCancel->setObjectName(S("btnCancel"));
    btnCancel->setAutoDefault(false);
    btnSpellCheck = new QPushButton(S("Rechtschreibprüfung"), this);
    btnSpellCheck->setObjectName(S("btnSpellCheck"));
    btnSpellCheck->setCheckable(true);
    btnSpellCheck->setAutoDefault(false);
    if (m_checker->Available()) {
        btnSpellCheck->setChecked(true);
    } else {
        btnSpellCheck->setEnabled(false);
        btnSpellCheck->setToolTip(SpellCheckMissingHint);
    }
    connect(btnSpellCheck, &QPushButton::toggled, this, &TfrmISFPFormular::spellToggled);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmISFPFormular::~TfrmISFPFormular()
{
    // The highlighters go while the checker they ask still lives.
    for (const QPointer<TSpellHighlighter>& h : m_highlighters)
        delete h.data();
}

bool TfrmISFPFormular::SpellCheckAvailable() const { return m_checker->Available(); }

void TfrmISFPFormular::FinishLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(btnSpellCheck);
    if (!m_checker->Available()) {
        auto* hint = new QLabel(SpellCheckMissingHint, this);
        hint->setObjectName(S("lblSpellCheckHint"));
        hint->setWordWrap(true);
        row->addWidget(hint, 1);
    } else {
        row->addStretch();
    }
    row->addWidget(m_hiddenEdit);
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    layout->addLayout(row);
    resize(820, 640);
}

QFormLayout* TfrmISFPFormular::AddPage(const QString& caption, const QString& name)
{
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    PageControl->addTab(scroll, caption);
    return form;
}

TDBEdit* TfrmISFPFormular::AddEdit(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                                   int limit, const char* name)
{
    auto* edit = new TDBEdit(form->parentWidget());
    edit->setObjectName(name ? S(name) : S("dbedt") + S(field));
    edit->Bind(source, S(field));
    if (limit > 0)
        edit->setMaxLength(limit);
    form->addRow(caption, edit);
    return edit;
}

TDBMemo* TfrmISFPFormular::AddMemo(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                                   int limit, const char* name, int lines)
{
    auto* memo = new TDBMemo(form->parentWidget());
    memo->setObjectName(name ? S(name) : S("dbmemo") + S(field));
    memo->Bind(source, S(field));
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * lines + 12);
    PrepareMemo(memo, limit);
    if (caption.isEmpty())
        form->addRow(memo);
    else {
        form->addRow(new QLabel(caption, form->parentWidget()));
        form->addRow(memo);
    }
    return memo;
}

TDBCheckBox* TfrmISFPFormular::AddCheck(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                                        const char* name)
{
    auto* box = new TDBCheckBox(caption, form->parentWidget());
    box->setObjectName(name ? S(name) : S("dbcb") + S(field));
    box->Bind(source, S(field));
    form->addRow(box);
    return box;
}

TDBComboBox* TfrmISFPFormular::AddCombo(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                                        const QStringList& items, const char* name)
{
    auto* combo = new TDBComboBox(form->parentWidget());
    combo->setObjectName(name ? S(name) : S("dbcmb") + S(field));
    for (int i = 0; i < items.size(); ++i)
        combo->AddItem(items[i], i);
    combo->Bind(source, S(field));
    form->addRow(caption, combo);
    return combo;
}

QLineEdit* TfrmISFPFormular::AddPlainEdit(QFormLayout* form, const QString& caption, int limit, const QString& name)
{
    auto* edit = new QLineEdit(form->parentWidget());
    edit->setObjectName(name);
    edit->setMaxLength(limit);
    form->addRow(caption, edit);
    return edit;
}

void TfrmISFPFormular::PrepareMemo(QPlainTextEdit* memo, int limit)
{
    LimitMemo(memo, limit);
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint& pos) { memoMenu(memo, pos); });
    auto* highlighter = AttachSpellCheck(memo, m_checker.get());
    highlighter->SetEnabled(btnSpellCheck->isChecked());
    m_highlighters << highlighter;
}

void TfrmISFPFormular::spellToggled(bool on)
{
    for (const QPointer<TSpellHighlighter>& h : m_highlighters)
        if (h)
            h->SetEnabled(on);
}

void TfrmISFPFormular::SetMemoText(QPlainTextEdit* memo, const QString& text)
{
    if (auto* bound = qobject_cast<TDBMemo*>(memo); bound && bound->Field()) {
        bound->DataLink().WriteField([&](TField& f) { f.SetAsString(text); });
        return;
    }
    memo->setPlainText(text);
}

void TfrmISFPFormular::memoMenu(QPlainTextEdit* memo, const QPoint& pos)
{
    QMenu menu(this);
    menu.setObjectName(S("pmMemo"));
    const bool editable = !memo->isReadOnly();
    if (btnSpellCheck->isChecked()) {
        QTextCursor at = memo->cursorForPosition(pos);
        memo->setTextCursor(at);
        const TSpellSuggestion s = SuggestionsAtCursor(*memo, *m_checker);
        for (const QString& word : s.words.mid(0, 8)) {
            QAction* a = menu.addAction(word);
            a->setEnabled(editable);
            connect(a, &QAction::triggered, memo, [memo, s, word] {
                QTextCursor c = memo->textCursor();
                c.setPosition(s.start);
                c.setPosition(s.start + s.length, QTextCursor::KeepAnchor);
                c.insertText(word);
            });
        }
        if (!s.words.isEmpty())
            menu.addSeparator();
    }
    menu.addAction(S("aus Datei laden..."), this, [this, memo] { LoadMemoFromFile(memo); })->setEnabled(editable);
    menu.addAction(S("aus Datenbank laden..."), this, [this, memo] { LoadMemoFromCatalogue(memo); })
        ->setEnabled(editable && m_umgebung.Bausteine);
    menu.addSeparator();
    menu.addAction(S("Alles auswählen"), memo, &QPlainTextEdit::selectAll);
    menu.addAction(S("in Zwischenablage kopieren"), memo, &QPlainTextEdit::copy);
    menu.addAction(S("aus Zwischenablage einfügen"), memo, &QPlainTextEdit::paste)->setEnabled(editable);
    menu.exec(memo->mapToGlobal(pos));
}

bool TfrmISFPFormular::LoadPlainText(const QString& fileName, QString& text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().startsWith("{\\rtf")) {
        if (!ReadRtf(bytes, m_richText->document()))
            return false;
        text = m_richText->document()->toPlainText();
    } else {
        text = DecodeTextAuto(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return true;
}

void TfrmISFPFormular::LoadMemoFromFile(QPlainTextEdit* memo)
{
    const QString file = OpenFileName(S("Text laden"), S("RichTextFormat-Dateien (*.rtf);;Textdateien (*.txt);;Alle Dateien (*)"));
    if (file.isEmpty())
        return;
    QString text;
    if (!LoadPlainText(file, text)) {
        ShowError(S("Die Datei \"%1\" konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    SetMemoText(memo, text);
}

void TfrmISFPFormular::LoadMemoFromCatalogue(QPlainTextEdit* memo)
{
    TMemTable* bausteine = m_umgebung.Bausteine;
    if (!bausteine || !bausteine->Active())
        return;
    // The filter goes off again however the dialog ends.
    struct TFilterOff {
        TMemTable& t;
        ~TFilterOff() { TryDataAction([this] { t.SetFiltered(false); }); }
    };
    bool chosen = false;
    QString fileName;
    {
        if (!TryDataAction([&] {
                bausteine->SetFilterText(S("BUseForiSFP = true"));
                bausteine->SetFiltered(true);
            }))
            return;
        const TFilterOff off{*bausteine};
        TfrmLexSuch dialog(this);
        dialog.EintragLabel->setText(S("Textbaustein einfügen:"));
        dialog.LexikonTabelle = bausteine;
        dialog.LexikonFeld = S("Baustein");
        chosen = dialog.exec() == QDialog::Accepted && !bausteine->IsEmpty();
        if (chosen)
            fileName = bausteine->FieldByName(S("Filename")).AsString();
    }
    if (!chosen)
        return;
    QString hint;
    const QString file = ISFPTextbausteinDatei(m_umgebung.TxtPath, fileName, &hint);
    QString text;
    if (file.isEmpty()) {
        ShowHint(hint);
        return;
    }
    if (!LoadPlainText(file, text)) {
        ShowError(S("Die Datei \"%1\" konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    SetMemoText(memo, text);
}

void TfrmISFPFormular::CommitEdits()
{
    m_hiddenEdit->setFocus();
    for (TDBEdit* e : findChildren<TDBEdit*>())
        e->Commit();
    for (TDBMemo* m : findChildren<TDBMemo*>())
        m->Commit();
}
