#include "report/ui/Editor.h"

#include "platform/db/MemTable.h"
#include "platform/office/RtfReader.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/TextCodec.h"
#include "report/doc/BerichtDokument.h"
#include "report/rtf/RtfWriter.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

bool IsText(const QString& fileName) { return QFileInfo(fileName).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0; }

} // namespace

TfrmEditor::TfrmEditor(QWidget* parent, const QString& printTitle) : QMainWindow(parent), PrintTitle(printTitle)
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmEditor"));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("TextMemo"));
    m_text->setAcceptRichText(true);
    setCentralWidget(m_text);
    QToolBar* bar = addToolBar(Q("Editor"));
    auto add = [this, bar](const char* name, const char* caption, const char* hint, QKeySequence key, auto slot) {
        QAction* a = bar->addAction(Q(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(Q(hint));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("actSpeichern", "Speichern", "Datei speichern", QKeySequence::Save, [this] { save(); });
    add("actSpeichernUnter", "Speichern unter...", "Datei unter neuem Namen speichern", QKeySequence(), [this] { saveAs(); });
    bar->addSeparator();
    QAction* undo = add("actUndo", "Rückgängig", "Letzte Änderung rückgängig machen", QKeySequence::Undo, [this] { m_text->undo(); });
    QAction* redo = add("actRedo", "Wiederholen", "Rückgängig gemachte Änderung wiederholen", QKeySequence::Redo, [this] { m_text->redo(); });
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(m_text, &QTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(m_text, &QTextEdit::redoAvailable, redo, &QAction::setEnabled);
    bar->addSeparator();
    // The key toggles of the word processors the users know: F(ett), K(ursiv), U(nterstrichen).
    add("actFett", "Fett", "Fett (Strg+F)", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        m_text->setFontWeight(m_text->fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    });
    add("actKursiv", "Kursiv", "Kursiv (Strg+K)", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { m_text->setFontItalic(!m_text->fontItalic()); });
    add("actUnterstrichen", "Unterstrichen", "Unterstrichen (Strg+U)", QKeySequence(Qt::CTRL | Qt::Key_U),
        [this] { m_text->setFontUnderline(!m_text->fontUnderline()); });
    add("actSeitenumbruch", "Seitenumbruch", "Seitenumbruch einfügen", QKeySequence(), [this] {
        QTextCursor c = m_text->textCursor();
        QTextBlockFormat f;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.insertBlock(f);
    });
    bar->addSeparator();
    m_vorgabeLaden = add("actVorgabeLaden", "Vorgabe laden", "Vorgabetext laden", QKeySequence(), [this] { LoadVorgabe(); });
    m_vorgabeSpeichern =
        add("actVorgabeSpeichern", "als Vorgabe speichern", "Text als Vorgabe speichern", QKeySequence(), [this] { SaveVorgabe(); });
    m_vorgabeLaden->setEnabled(false);
    m_vorgabeSpeichern->setEnabled(false);
    connect(m_text->document(), &QTextDocument::modificationChanged, this, [this] { updateTitle(); });
    resize(900, 700);
    updateTitle();
}

void TfrmEditor::updateTitle()
{
    if (IsMemo()) {
        setWindowTitle(PrintTitle);
        return;
    }
    setWindowTitle(Q("Editor - ") + (m_fileName.isEmpty() ? PrintTitle : QDir::toNativeSeparators(m_fileName))
                   + (Modified() ? QStringLiteral(" *") : QString()));
}

void TfrmEditor::SetFileName(const QString& fileName)
{
    m_fileName = fileName;
    updateTitle();
}

void TfrmEditor::SetReadOnly(bool readOnly) { m_text->setReadOnly(readOnly); }
bool TfrmEditor::Modified() const { return m_text && m_text->document()->isModified(); }
void TfrmEditor::SetModified(bool modified) { m_text->document()->setModified(modified); }

bool TfrmEditor::LoadFromFile(const QString& fileName)
{
    QString error;
    if (IsText(fileName)) {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly)) {
            MOut(Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName), moError);
            return false;
        }
        const QByteArray bytes = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(bytes);
        if (utf8.hasError())
            text = DecodeWindows1252(bytes);
        m_text->setPlainText(text);
    } else if (!LoadRtfFile(fileName, m_text->document(), &error)) {
        MOut(error.isEmpty() ? Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName) : error, moError);
        return false;
    }
    SetFileName(fileName);
    SetModified(false);
    return true;
}

void TfrmEditor::ToBerichtDokument(const QTextDocument& text, TBerichtDokument& doc)
{
    doc.Clear();
    doc.body.blocks.clear();
    for (QTextBlock b = text.begin(); b.isValid(); b = b.next()) {
        TDocBlock block;
        TDocParagraph& p = block.para;
        const Qt::Alignment a = b.blockFormat().alignment();
        p.align = a & Qt::AlignHCenter ? daCenter : a & Qt::AlignRight ? daRight : a & Qt::AlignJustify ? daJustify : daLeft;
        p.pageBreakBefore = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat cf = frag.charFormat();
            TDocCharFormat f;
            f.bold = cf.fontWeight() >= QFont::Bold;
            f.italic = cf.fontItalic();
            f.underline = cf.fontUnderline();
            f.strike = cf.fontStrikeOut();
            if (cf.fontPointSize() > 0)
                f.halfPoints = int(cf.fontPointSize() * 2 + 0.5);
            const QStringList families = cf.fontFamilies().toStringList();
            if (!families.isEmpty())
                f.font = families.first();
            if (cf.foreground().style() != Qt::NoBrush)
                f.colour = int(cf.foreground().color().rgb() & 0xFFFFFF);
            // Tabs and line breaks are runs of their own.
            QString chunk;
            auto flush = [&] {
                if (chunk.isEmpty())
                    return;
                TDocRun r;
                r.text = chunk;
                r.fmt = f;
                p.runs << r;
                chunk.clear();
            };
            for (const QChar c : frag.text()) {
                if (c == QLatin1Char('\t') || c == QChar(0x2028)) {
                    flush();
                    TDocRun r;
                    r.kind = c == QLatin1Char('\t') ? rkTab : rkLineBreak;
                    r.fmt = f;
                    p.runs << r;
                } else {
                    chunk += c;
                }
            }
            flush();
        }
        doc.body.blocks << block;
    }
}

bool TfrmEditor::SaveToFile(const QString& fileName)
{
    QByteArray bytes;
    if (IsText(fileName)) {
        bytes = m_text->toPlainText().toUtf8();
    } else {
        TBerichtDokument doc;
        ToBerichtDokument(*m_text->document(), doc);
        bytes = WriteRtf(doc);
    }
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ShowError(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName));
        return false;
    }
    f.close();
    SetFileName(fileName);
    SetModified(false);
    return true;
}

bool TfrmEditor::save()
{
    if (IsMemo()) {
        WriteMemo();
        SetModified(false);
        return true;
    }
    return m_fileName.isEmpty() ? saveAs() : SaveToFile(m_fileName);
}

QByteArray TfrmEditor::Rtf() const
{
    TBerichtDokument doc;
    ToBerichtDokument(*m_text->document(), doc);
    return WriteRtf(doc);
}

void TfrmEditor::SetMemo(TMemTable* table, const QString& field, const QString& caption)
{
    m_memoTable = table;
    m_memoField = field;
    PrintTitle = caption;
    const QString memo = table && table->Active() && !table->IsEmpty() ? table->FieldByName(field).AsString() : QString();
    if (memo.trimmed().startsWith(QLatin1String("{\\rtf")))
        ReadRtf(memo.toUtf8(), m_text->document());
    else
        m_text->setPlainText(memo);
    m_vorgabeLaden->setEnabled(true);
    m_vorgabeSpeichern->setEnabled(true);
    SetModified(false);
    updateTitle();
}

void TfrmEditor::WriteMemo()
{
    if (!m_memoTable)
        return;
    if (m_memoTable->State() != dsEdit && m_memoTable->State() != dsInsert)
        m_memoTable->Edit();
    m_memoTable->FieldByName(m_memoField).SetAsString(QString::fromLatin1(Rtf()));
}

QString TfrmEditor::VorgabeFile(const QString& caption)
{
    const QChar first = caption.isEmpty() ? QChar() : caption.at(0).toUpper();
    if (first == QLatin1Char('P'))
        return QStringLiteral("prjvorg.rtf");
    if (first == QLatin1Char('V'))
        return QStringLiteral("varvorg.rtf");
    if (first == QLatin1Char('B'))
        return QStringLiteral("bervorg.rtf");
    return {};
}

bool TfrmEditor::LoadVorgabe()
{
    // The caption is checked before the text is touched, so that nothing is lost for a
    // window without a default.
    const QString name = VorgabeFile(windowTitle());
    if (!IsMemo() || name.isEmpty())
        return false;
    QString file = AppPaths().UserConfigPath + name;
    if (!QFileInfo::exists(file))
        file = AppPaths().ResPath + name;
    m_text->clear();
    if (QFileInfo::exists(file))
        LoadRtfFile(file, m_text->document());
    SetModified(true);
    return true;
}

bool TfrmEditor::SaveVorgabe()
{
    const QString name = VorgabeFile(windowTitle());
    if (!IsMemo() || name.isEmpty())
        return false;
    const QString file = AppPaths().UserConfigPath + name;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    const QByteArray rtf = Rtf();
    if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) {
        ShowError(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(file));
        return false;
    }
    return true;
}

bool TfrmEditor::saveAs()
{
    TFileRequest request;
    request.caption = Q("Speichern unter");
    request.filter = Q("Rich Text Format-Dateien (*.rtf);;Textdateien (*.txt)");
    request.defaultSuffix = QStringLiteral("rtf");
    QString name = m_fileName;
    if (!Prompt().SaveFileName(request, name) || name.isEmpty())
        return false;
    return SaveToFile(name);
}

void TfrmEditor::closeEvent(QCloseEvent* event)
{
    if (IsMemo()) {
        if (Modified()) {
            const TModalResult r = AskYesNoCancel(Q("Änderungen in '%1' speichern?").arg(windowTitle()), Q("Bestätigung"));
            if (r == mrCancel) {
                event->ignore();
                return;
            }
            if (r == mrYes)
                WriteMemo();
        }
        event->accept();
        return;
    }
    if (Modified() && !m_text->isReadOnly()) {
        const TModalResult r = AskYesNoCancel(Q("Der Text wurde geändert. Sollen die Änderungen gespeichert werden?"));
        if (r == mrCancel || (r == mrYes && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
