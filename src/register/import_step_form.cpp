/*
 * Builds the window of one import step: the constructor's switch adds the widgets of that step,
 * and one shared button below them accepts the dialog. Label pointers stay null in the steps that
 * lack the label, and the setters test them, so a setter called on another step's window touches
 * no widget. The workbook's path enters through setWorkbook, is offered to the chooser when the
 * user wants another file, and comes back through setWorkbook, which keeps the stored path and
 * both labels in agreement.
 */
#include "register/import_step_form.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reg {

namespace {

// The fixed texts fit on one line; only the workbook's path may need to wrap.
QLabel* line(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    // By default QLabel guesses the format, and a file name that looks like markup would be
    // rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

const char* formName(ImportStepForm::Step step)
{
    switch (step) {
    case ImportStepForm::Step::ReadWorkbook: return "zagkl";
    case ImportStepForm::Step::LoadRows: return "zagkl2";
    case ImportStepForm::Step::Done: return "zzagkl3";
    }
    // Reached only by a value outside the three steps.
    return "zagkl";
}

}  // namespace

ImportStepForm::ImportStepForm(Step step, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(formName(step)));
    setWindowTitle(QStringLiteral("Загрузка сотрудников"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);

    // Created before the switch but added to the layout after it, so the button row ends up below
    // whatever the step adds.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* go = new QPushButton(this);
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);

    switch (step) {
    case Step::ReadWorkbook: {
        heading_ = line(QStringLiteral("1-й этап - импорт информации из файла sbase.xls в папке с программой"), this, true);
        heading_->setObjectName(QStringLiteral("heading"));
        layout->addWidget(heading_);
        layout->addWidget(line(QStringLiteral("Файл ОБЯЗАТЕЛЬНО должен быть в формате Excel 5.0/95"), this));
        layout->addWidget(line(QStringLiteral("Не должно быть скрытых полей"), this));
        auto* rule = new QFrame(this);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        layout->addSpacing(4);
        layout->addWidget(rule);
        auto* file = new QHBoxLayout;
        workbookLabel_ = line(QString(), this);
        workbookLabel_->setWordWrap(true);
        workbookLabel_->setObjectName(QStringLiteral("workbook"));
        workbookLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        file->addWidget(workbookLabel_, 1);
        auto* choose = new QPushButton(QStringLiteral("Выбрать другой файл..."), this);
        choose->setObjectName(QStringLiteral("chooseWorkbook"));
        // In a dialog a push button is auto-default and would take over Enter while focused; with
        // this off, Enter stays with the default button.
        choose->setAutoDefault(false);
        connect(choose, &QPushButton::clicked, this, &ImportStepForm::chooseWorkbook);
        file->addWidget(choose, 0, Qt::AlignTop);
        layout->addLayout(file);
        go->setObjectName(QStringLiteral("next"));
        go->setText(QStringLiteral("Далее"));
        break;
    }
    case Step::LoadRows:
        layout->addWidget(line(QStringLiteral("2-й этап - добавление импортированной информации в базу"), this, true));
        go->setObjectName(QStringLiteral("next"));
        go->setText(QStringLiteral("Далее"));
        break;
    case Step::Done:
        layout->addWidget(line(QStringLiteral("Информация загружена"), this, true));
        loaded_ = line(QString(), this);
        loaded_->setObjectName(QStringLiteral("loaded"));
        // Stays hidden until setLoaded brings a text that is not empty; an empty one hides it
        // again.
        loaded_->hide();
        layout->addWidget(loaded_);
        go->setObjectName(QStringLiteral("finish"));
        go->setText(QStringLiteral("Завершить"));
        break;
    }
    go->setMinimumWidth(110);
    buttons->addWidget(go);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(step == Step::ReadWorkbook ? 580 : 460);
}

void ImportStepForm::setWorkbook(const QString& path)
{
    // Stored on every step, though only the first has labels to show it. With /base/staff.xls the
    // heading ends in "staff.xls", while the label below gives the whole path with the platform's
    // separators.
    workbook_ = path;
    if (heading_)
        heading_->setText(QStringLiteral("1-й этап - импорт информации из файла ") + QFileInfo(path).fileName());
    if (workbookLabel_)
        workbookLabel_->setText(QStringLiteral("Файл: ") + QDir::toNativeSeparators(path));
}

void ImportStepForm::setLoaded(const QString& text)
{
    if (!loaded_)
        return;
    loaded_->setText(text);
    loaded_->setVisible(!text.isEmpty());
}

void ImportStepForm::chooseWorkbook()
{
    // Until setChooser has been called the button does nothing.
    if (!chooser_)
        return;
    const QString chosen = chooser_(workbook_);
    if (!chosen.isEmpty())
        setWorkbook(chosen);
}

}  // namespace reg
