/*
 * Builds two small dialogs entirely in code. The rename dialog hands its result back through
 * NewName once it is accepted, while the header and footer dialog returns nothing: its two editors
 * work directly on the documents passed in, so a change is there as soon as it is typed.
 */
#include "report/ui/EditorDialoge.h"

#include "report/ui/EditorDokument.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QString Q(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TfrmTableName::TfrmTableName(QWidget* parent, const QString& oldName) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTableName"));
    setWindowTitle(Q("Tabellen Name"));
    auto* form = new QFormLayout;
    edAlt = new QLineEdit(oldName, this);
    edAlt->setObjectName(QStringLiteral("edAlt"));
    edAlt->setReadOnly(true);
    edNeu = new QLineEdit(oldName, this);
    edNeu->setObjectName(QStringLiteral("edNeu"));
    // The pattern must match the whole text and also matches an empty one, so NewName can return
    // an empty string.
    edNeu->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^=\\[\\]]*")), edNeu));
    form->addRow(Q("Alter Name:"), edAlt);
    form->addRow(Q("Neuer Name:"), edNeu);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Q("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    edNeu->setFocus();
    edNeu->selectAll();
}

QString TfrmTableName::NewName() const { return edNeu->text(); }

TfrmKopfFuss::TfrmKopfFuss(QWidget* parent, QTextDocument* header, QTextDocument* footer) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKopfFuss"));
    setWindowTitle(Q("Kopf- und Fußzeilen"));
    edKopf = new QTextEdit(this);
    edKopf->setObjectName(QStringLiteral("edKopf"));
    // The editor does not take over a document set this way; header and footer stay with their
    // owner and must outlive the dialog.
    edKopf->setDocument(header);
    edFuss = new QTextEdit(this);
    edFuss->setObjectName(QStringLiteral("edFuss"));
    edFuss->setDocument(footer);
    for (QTextEdit* e : {edKopf, edFuss}) {
        e->setMinimumHeight(80);
        e->installEventFilter(this);
    }
    // Gives the field buttons a target even before either editor has had the focus.
    m_last = edKopf;
    auto* fields = new QHBoxLayout;
    const std::pair<const char*, TDocFieldKind> kinds[] = {
        {"Seitennummer", dfPage}, {"Seitenanzahl", dfNumPages}, {"Datum", dfDate}, {"Uhrzeit", dfTime}};
    for (const auto& [caption, kind] : kinds) {
        auto* b = new QPushButton(Q(caption), this);
        // Otherwise Enter could press one of these buttons and insert a field.
        b->setAutoDefault(false);
        const TDocFieldKind k = kind;
        connect(b, &QPushButton::clicked, this, [this, k] {
            // textCursor returns a copy, but inserting through it changes the editor's document
            // all the same.
            QTextCursor c = m_last->textCursor();
            InsertField(c, k);
        });
        fields->addWidget(b);
    }
    fields->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Q("Schließen"));
    // Close has the reject role, so its signal is tied to accept: there is nothing to cancel, the
    // edits are already in the documents.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Q("Kopfzeile:"), this));
    layout->addWidget(edKopf);
    layout->addWidget(new QLabel(Q("Fußzeile:"), this));
    layout->addWidget(edFuss);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    resize(600, 360);
}

bool TfrmKopfFuss::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking a field button may take the focus from the editor; as buttons are not watched,
    // m_last still names the editor used before.
    if (event->type() == QEvent::FocusIn && (watched == edKopf || watched == edFuss))
        m_last = static_cast<QTextEdit*>(watched);
    // The event is merely noted here and passed on, so the editors get their focus handling as
    // usual.
    return QDialog::eventFilter(watched, event);
}
