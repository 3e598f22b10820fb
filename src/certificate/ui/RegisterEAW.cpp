/*
 * Asks for the registry login and hands it back through its public fields; the registration itself
 * is up to the caller. The first show runs FormShow, which fills the fields from LoadDibtLogin,
 * and btnDoRegisterClick checks the user name, stores the login through the same m_secrets and
 * accepts. The caller reads edtUser and edtPassword after exec() has returned Accepted, so the
 * dialog object has to live until then.
 */
#include "certificate/ui/RegisterEAW.h"

#include "certificate/Anmeldung.h"
#include "platform/os/Prompt.h"
#include "platform/os/SecretStore.h"
#include "platform/os/Settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// secrets is held as a reference and must outlive the dialog. The fields stay empty here, since
// the stored login is read only in FormShow.
TfrmRegisterEAW::TfrmRegisterEAW(QWidget* owner, ISecretStore& secrets) : QDialog(owner), m_secrets(secrets)
{
    setObjectName(QStringLiteral("frmRegisterEAW"));
    setWindowTitle(Q("Registriernummer für Energieausweis beantragen"));

    // The address comes from the settings and is placed inside a quoted href attribute. Escaping
    // turns & into &amp; and a quotation mark into &quot;, so the value can neither end the
    // attribute nor add markup to the text.
    const QString link = Settings().String(eixDIBTAnmeldeseite).toHtmlEscaped();
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("dxFormattedLabel1"));
    info->setWordWrap(true);
    info->setOpenExternalLinks(true);
    info->setTextFormat(Qt::RichText);
    info->setText(
        Q("<p><b>Es wird eine offizielle, kostenpflichtige Registriernummer<br>für den Energieausweis beantragt.</b></p>"
          "<p>Die Registriernummer ist an den ausgestellten Energieausweis gebunden. "
          "<b>Die Daten des Energieausweises können danach nicht mehr geändert werden.</b></p>"
          "<p>Das Projekt wird gegen weitere Änderung gesperrt. Die Registrierung sollte nur dann erfolgen, wenn das "
          "Projekt vollständig abgeschlossen ist und keine Änderungen mehr geplant sind.</p>"
          "<p>Bei der Registrierung kann eine Kontrolle des Energieausweises erfolgen, die Daten des Energieausweises "
          "werden dann an den Server der Kontrollstelle verschickt.</p>"
          "<p>Für den Bezug einer Registriernummer ist eine Anmeldung beim Registrierungsserver des <a href=\"") +
        link +
        Q("\">DIBT</a> und der Erwerb eines Nummerkontingentes notwendig.</p>"
          "<p>Nach der Registrierung des Energieausweises wird dieser im Projekt abgelegt und das Projekt automatisch "
          "gespeichert.</p>"));

    edtUser = new QLineEdit(this);
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtUser->setToolTip(Q("Benutzerkennung (E-Mail) für den Zugang zum DIBT-Server"));
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword->setToolTip(Q("Passwort für den Zugang zum DIBT-Server"));
    cbSavePWD = new QCheckBox(Q("Passwort speichern"), this);
    cbSavePWD->setObjectName(QStringLiteral("cbSavePWD"));
    cbSavePWD->setToolTip(Q("Das Passwort wird gespeichert, sodass beim nächsten\nRegistriervorgang kein Passwort "
                            "eingegeben werden muss."));
    lblKeyring = new QLabel(this);
    lblKeyring->setObjectName(QStringLiteral("lblKeyring"));
    lblKeyring->setWordWrap(true);
    // Stays hidden unless FormShow finds no keyring.
    lblKeyring->hide();

    btnDoRegister = new QPushButton(Q("Registrieren"), this);
    btnDoRegister->setObjectName(QStringLiteral("btnDoRegister"));
    // As the default button it is also triggered by the Enter key in the input fields.
    btnDoRegister->setDefault(true);
    btnDoRegister->setToolTip(Q("Registriernummer beim DiBT kostenpflichtig\nanfordern und Energieausweis registrieren"));
    btnCancel = new QPushButton(Q("Abbruch"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setToolTip(Q("Eingaben verwerfen und Fenster schließen"));
    connect(btnDoRegister, &QPushButton::clicked, this, &TfrmRegisterEAW::btnDoRegisterClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(Q("Benutzerkennung (E-Mail) DIBT-Server"), edtUser);
    form->addRow(Q("Passwort DIBT-Server"), edtPassword);
    form->addRow(QString(), cbSavePWD);
    form->addRow(QString(), lblKeyring);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDoRegister);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(520);
}

// Show events also arrive when a minimized window comes back. Without m_shown the stored login
// would be loaded again and overwrite what the user has typed.
void TfrmRegisterEAW::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmRegisterEAW::FormShow()
{
    // Set here as well as in showEvent because the method is public: after a direct call, the
    // first show does not load the login a second time.
    m_shown = true;
    if (Settings().SwitchRegTest() && !windowTitle().endsWith(Q(" (DIBT Sandbox)")))
        setWindowTitle(windowTitle() + Q(" (DIBT Sandbox)"));
    const TDibtLogin login = LoadDibtLogin(m_secrets);
    edtUser->setText(login.User);
    edtPassword->setText(login.Password);
    cbSavePWD->setChecked(login.SavePassword);
    // The box may be checked and disabled at once, when saving was chosen earlier but no keyring
    // answers now. btnDoRegisterClick therefore tests both states.
    cbSavePWD->setEnabled(login.KeyringAvailable);
    if (!login.KeyringAvailable) {
        lblKeyring->setText(Q("Es ist kein Schlüsselbund erreichbar: das Passwort kann nicht gespeichert werden und "
                              "wird bei jeder Registrierung abgefragt."));
        lblKeyring->show();
    }
    edtUser->setFocus();
}

void TfrmRegisterEAW::btnDoRegisterClick()
{
    const QString user = edtUser->text().trimmed();
    if (!IsValidEmail(user)) {
        ShowError(Q("Als Benutzername muss die beim DIBT registrierte E-Mail-Adresse eingegeben werden."));
        return;
    }
    QString message;
    // A login that cannot be stored does not block the registration: the user gets a hint and the
    // dialog is still accepted, because the caller takes the login from the fields and not from
    // the store. The password is passed along in either case, and the flag tells whether it is to
    // be kept.
    if (!StoreDibtLogin(m_secrets, user, edtPassword->text().trimmed(), cbSavePWD->isEnabled() && cbSavePWD->isChecked(),
                        &message))
        ShowHint(message);
    accept();
}
