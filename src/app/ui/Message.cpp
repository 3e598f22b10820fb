#include "app/ui/Message.h"

#include "app/Notices.h"
#include "platform/office/RtfReader.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/UrlHandler.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The notices are laid out for a page; at 95 % they fit the window without scrolling sideways.
void scaleDocument(QTextDocument* doc, double factor)
{
    QFont base = doc->defaultFont();
    if (base.pointSizeF() > 0)
        base.setPointSizeF(base.pointSizeF() * factor);
    doc->setDefaultFont(base);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const double size = f.charFormat().fontPointSize();
            if (size <= 0)
                continue;
            QTextCursor c(doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            QTextCharFormat scaled;
            scaled.setFontPointSize(size * factor);
            c.mergeCharFormat(scaled);
        }
    }
}

} // namespace

TfrmMessage::TfrmMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(700, 560);

    WPRichText = new QTextBrowser(this);
    WPRichText->setObjectName(QStringLiteral("WPRichText"));
    WPRichText->setOpenLinks(false);
    WPRichText->clear();
    connect(WPRichText, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenUrl(url); });

    cbNoMore = new QCheckBox(QStringLiteral("Die Mitteilungen habe ich gelesen, bitte nicht mehr anzeigen."), this);
    cbNoMore->setObjectName(QStringLiteral("cbNoMore"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMessage::btnOKClick);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbNoMore, 1);
    bottom->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WPRichText, 1);
    layout->addLayout(bottom);
}

bool TfrmMessage::LoadFile(const QString& rtfFile)
{
    if (!LoadRtfFile(rtfFile, WPRichText->document()))
        return false;
    WPRichText->moveCursor(QTextCursor::Start);
    return true;
}

void TfrmMessage::showEvent(QShowEvent* event)
{
    if (!m_zoomed) {
        m_zoomed = true;
        scaleDocument(WPRichText->document(), 0.95);
    }
    QDialog::showEvent(event);
}

void TfrmMessage::btnOKClick()
{
    if (cbNoMore->isChecked()) {
        try {
            MarkNoticeRead(FileName);
        } catch (const EBaseException& e) {
            ShowError(e.Message());
            return;
        }
    }
    close();
}

QList<TfrmMessage*> ShowStartupNotices()
{
    QList<TfrmMessage*> shown;
    for (const TStartupNotice& notice : PendingStartupNotices()) {
        auto* window = new TfrmMessage(nullptr);
        window->FileName = notice.key;
        window->setWindowTitle(QStringLiteral("Mitteilung Version ") + notice.key);
        if (!window->LoadFile(notice.fileName)) {
            delete window;
            continue;
        }
        window->show();
        shown.append(window);
    }
    return shown;
}
