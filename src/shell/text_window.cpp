#include "shell/text_window.h"

#include "shell/context.h"
#include "ui/prompter.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace shell {

TextWindow::TextWindow(const QString& objectName, const QString& caption, const QString& html, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setHtml(html);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Command1"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(620, 480);
}

void showHelp(Context& ctx)
{
    TextWindow w(QStringLiteral("pom"), QStringLiteral("Помощь"),
                 QStringLiteral(
                     "<h3>Штатория</h3>"
                     "<p>Программа ведёт личные дела сотрудников одной или нескольких организаций и печатает "
                     "документы отдела кадров: личные карточки Т-2 и Т-2ГС, приказы, договоры, списки.</p>"
                     "<p><b>Сотрудники</b> (ALT+C) открывает журнал сотрудников текущей организации. "
                     "<b>Выбор организации</b> (ALT+N) меняет текущую организацию.</p>"
                     "<p>В меню <b>Сервис</b>: реквизиты и нумерация организаций, настройка интерфейса, "
                     "напоминания о сроках, пользователи и их права, журнал системных событий, архивирование "
                     "базы и очистка истории сотрудников.</p>"
                     "<p>Каждое изменение поля сохраняется в базе сразу, как только курсор покидает поле. "
                     "Если сервер не принял изменение, программа сообщает об этом, и в поле остаётся прежнее значение.</p>"
                     "<p>Выход из программы — ALT+X.</p>"),
                 ctx.mainWindow);
    ctx.prompter.exec(w);
}

void showLicence(Context& ctx)
{
    TextWindow w(QStringLiteral("li"), QStringLiteral("Лицензионное соглашение"),
                 QStringLiteral(
                     "<h3>Лицензионное соглашение</h3>"
                     "<p>Программа «Штатория» предоставляется организации-пользователю для ведения кадрового "
                     "учёта её работников.</p>"
                     "<p>Пользователь отвечает за законность обработки персональных данных работников, "
                     "хранимых в базе программы, и за защиту доступа к базе данных.</p>"
                     "<p>Программа поставляется «как есть»; разработчик не отвечает за убытки, возникшие из-за "
                     "её использования, в том числе из-за потери данных. Регулярно архивируйте базу данных "
                     "(Сервис → Архивирование).</p>"),
                 ctx.mainWindow);
    ctx.prompter.exec(w);
}

}  // namespace shell
