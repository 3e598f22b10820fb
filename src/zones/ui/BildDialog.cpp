#include "zones/ui/BildDialog.h"

#include "platform/os/Prompt.h"
#include "platform/widgets/DataSource.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
constexpr int BildBreite = 480;
constexpr int BildHoehe = 360;
} // namespace

TfrmBild::TfrmBild(QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmBild"));
    setWindowTitle(S("Bilder des Gebäudes"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    auto action = [this, bar](const char* name, const char* caption, auto slot) {
        QAction* a = bar->addAction(S(caption));
        a->setObjectName(S(name));
        connect(a, &QAction::triggered, this, slot);
    };
    action("tbOpen", "Laden", [this] { tbOpenClick(); });
    action("TBXItem2", "Löschen", [this] { TBXItem2Click(); });
    action("tbClose", "OK", [this] { done(1); });
    action("tbAbbort", "Abbruch", [this] { done(2); });
    layout->addWidget(bar);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(S("PageControl1"));
    for (int i = 0; i < PrjImageCount; ++i) {
        auto* page = new QWidget(m_pages);
        page->setObjectName(S("TabSheet%1").arg(i + 1));
        auto* form = new QFormLayout(page);
        auto* image = new QLabel(page);
        image->setObjectName(S("Image%1").arg(i));
        image->setFixedSize(BildBreite, BildHoehe);
        image->setAlignment(Qt::AlignCenter);
        form->addRow(image);
        auto* titel = new QLineEdit(page);
        titel->setObjectName(S("Edit%1").arg(i + 1));
        titel->setMaxLength(BildTitelLaenge);
        form->addRow(S("Titel"), titel);
        auto* memo = new QPlainTextEdit(page);
        memo->setObjectName(S("Memo%1").arg(i + 1));
        memo->setFixedHeight(70);
        // The description is cut at its length as it is typed.
        connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
            const QString text = memo->toPlainText();
            if (text.size() > BildBeschreibungLaenge) {
                memo->setPlainText(text.left(BildBeschreibungLaenge));
                memo->moveCursor(QTextCursor::End);
            }
        });
        form->addRow(S("Beschreibung"), memo);
        auto* quelle = new QLineEdit(page);
        quelle->setObjectName(S("Edit%1").arg(i + 15));
        quelle->setMaxLength(BildQuelleLaenge);
        form->addRow(S("Quelle"), quelle);
        m_pages->addTab(page, S("Bild %1").arg(i + 1));
        m_images << image;
        m_bilder << QImage();
        m_titel << titel;
        m_beschreibung << memo;
        m_quelle << quelle;
    }
    layout->addWidget(m_pages);
}

void TfrmBild::ShowImage(int index, const QImage& image)
{
    m_bilder[index] = image;
    QLabel* label = m_images[index];
    label->setPixmap(image.isNull() ? QPixmap()
                                    : QPixmap::fromImage(image).scaled(label->size(), Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation));
}

void TfrmBild::SetBilder(const TBilder& bilder)
{
    for (int i = 0; i < PrjImageCount; ++i) {
        const TBildEintrag& e = bilder[std::size_t(i)];
        ShowImage(i, e.bild);
        if (!e.titel.isEmpty())
            m_titel[i]->setText(e.titel);
        if (!e.quelle.isEmpty())
            m_quelle[i]->setText(e.quelle);
        if (!e.beschreibung.isEmpty())
            m_beschreibung[i]->setPlainText(e.beschreibung);
    }
}

TBilder TfrmBild::Bilder() const
{
    TBilder bilder;
    for (int i = 0; i < PrjImageCount; ++i) {
        TBildEintrag& e = bilder[std::size_t(i)];
        e.bild = m_bilder[i];
        e.titel = m_titel[i]->text();
        e.beschreibung = m_beschreibung[i]->toPlainText();
        e.quelle = m_quelle[i]->text();
    }
    return bilder;
}

void TfrmBild::tbOpenClick()
{
    const QString file = ChooseFile ? ChooseFile()
                                    : QFileDialog::getOpenFileName(this, S("Bild einfügen"), QString(),
                                                                   S("Bilder (*.jpg *.jpeg *.png *.bmp)"));
    if (file.isEmpty())
        return;
    const QImage image = LoadPictureOriented(file);
    if (image.isNull()) {
        ShowError(S("Das Bild \"%1\" kann nicht gelesen werden.").arg(file));
        return;
    }
    ShowImage(m_pages->currentIndex(), image);
}

void TfrmBild::TBXItem2Click() { ShowImage(m_pages->currentIndex(), WeissesBild()); }

bool EditBuildingPictures(QWidget* parent, TProjektDokument& doc)
{
    TfrmBild dialog(parent);
    dialog.SetBilder(LeseBilder(doc));
    if (dialog.exec() != 1)
        return false;
    return TryDataAction([&] { SchreibeBilder(doc, dialog.Bilder()); });
}
