// The controls of the register form and where they stand, in both layouts.

#include "register/register_form.h"

#include "data/work/index_orders.h"
#include "data/work/workspace.h"
#include "register/employee_grid.h"
#include "register/vacancy_grid.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/form_look.h"
#include "shell/globals.h"
#include "shell/print_icon.h"
#include "ui/named_button.h"
#include "ui/search_line.h"
#include "ui/shortcut_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reg {

void RegisterForm::build()
{
    // The large layout is the same form with a slightly larger type.
    shell::applyVariantType(this, shell::largeLayoutVariant(variant_));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 6);
    root->setSpacing(6);

    auto* top = new QHBoxLayout;
    auto* viewSwitch = new QGroupBox(this);
    viewSwitch->setObjectName(QStringLiteral("Optiongroup2"));
    auto* vs = new QHBoxLayout(viewSwitch);
    vs->setContentsMargins(8, 2, 8, 2);
    showVacancies_ = new QRadioButton(QStringLiteral("Показать вакансии"), viewSwitch);
    showVacancies_->setObjectName(QStringLiteral("Option1"));
    showWorking_ = new QRadioButton(QStringLiteral("Показать работающих"), viewSwitch);
    showWorking_->setObjectName(QStringLiteral("Option2"));
    vs->addWidget(showVacancies_);
    vs->addWidget(showWorking_);
    top->addWidget(viewSwitch);
    filters_ = buildFilters();
    top->addWidget(filters_);
    top->addStretch(1);
    root->addLayout(top);
    root->addWidget(searchRow_);

    auto* middle = new QHBoxLayout;
    auto* grids = new QVBoxLayout;
    grid_ = new EmployeeGrid(ctx_, this);
    ui::downIntoList(searchBox_, grid_);
    // Until the window has its size: as wide as the screen, which it fills when maximised.
    grid_->setColumnWidth(EmployeeGrid::Department, departmentColumnWidth(ctx_.g.h1 > 0 ? ctx_.g.h1 : 1024, large()));
    // The vacancy grid binds to the view `vade` stands in: the vacancies, not ten thousand
    // employees whose rows it would measure one by one.
    data::WorkTable& vade = ctx_.ws.table(u"vade");
    vade.setFilter(vacancyFilter(vade, ctx_.g.upravl));
    vade.setOrder(data::vade_order::kVacancies);
    vacancyGrid_ = new VacancyGrid(ctx_, this);
    vacancyGrid_->hide();
    grids->addWidget(grid_, 1);
    grids->addWidget(vacancyGrid_, 1);

    auto* bottom = new QHBoxLayout;
    count_ = new QLabel(QStringLiteral("0 сотрудников"), this);
    count_->setObjectName(QStringLiteral("Label14"));
    QFont bold = count_->font();
    bold.setBold(true);
    count_->setFont(bold);
    bottom->addWidget(count_);
    bottom->addSpacing(16);
    auto* sortHint = new QLabel(QStringLiteral("Нажатие на шапку столбца упорядочивает записи  по соответствующему полю"), this);
    sortHint->setObjectName(QStringLiteral("Label1"));
    sortHint->setWordWrap(true);
    bottom->addWidget(sortHint, 1);
    employeeHints_.push_back(sortHint);
    grids->addLayout(bottom);
    const QString cardHint = QStringLiteral("\"Двойной щелчок\" на запись в режиме \"Редактировать\" вызывает карточку");
    const QString journalsHint = QStringLiteral(" -  доступ к журналам только из карточки");
    auto* hints = new QHBoxLayout;
    auto* doubleClickHint = new QLabel(large() ? cardHint + QStringLiteral("  ") + journalsHint : cardHint, this);
    doubleClickHint->setObjectName(QStringLiteral("Label6"));
    doubleClickHint->setWordWrap(true);
    hints->addWidget(doubleClickHint, 1);
    employeeHints_.push_back(doubleClickHint);
    if (!large()) {
        auto* journals = new QLabel(journalsHint, this);
        journals->setObjectName(QStringLiteral("Label16"));
        journals->setWordWrap(true);
        hints->addWidget(journals, 1);
    }
    grids->addLayout(hints);
    middle->addLayout(grids, 1);

    auto* commands = new QVBoxLayout;
    employeeCommands_ = buildEmployeeCommands();
    vacancyCommands_ = buildVacancyCommands();
    commands->addWidget(employeeCommands_);
    commands->addWidget(vacancyCommands_);
    commands->addStretch(1);
    auto* exit = ui::namedButton("Command3", QStringLiteral("Выход"), this);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    commands->addWidget(exit);
    middle->addLayout(commands);
    root->addLayout(middle, 1);
    vacancyCommands_->hide();

    connect(grid_, &EmployeeGrid::rowsChanged, this, &RegisterForm::updateCount);
    connect(grid_, &EmployeeGrid::cardRequested, this, [this](int recno) { openCard(recno, false); });
    connect(vacancyGrid_, &VacancyGrid::countChanged, this, [this](const QString& text) {
        if (view_ == RegisterView::Vacancies)
            count_->setText(text);
    });
    connect(showVacancies_, &QRadioButton::clicked, this, &RegisterForm::showVacancies);
    connect(showWorking_, &QRadioButton::clicked, this, &RegisterForm::showWorking);
    resize(large() ? QSize(1010, 700) : QSize(790, 540));
}

QWidget* RegisterForm::buildFilters()
{
    auto* sex = new QGroupBox(this);
    sex->setObjectName(QStringLiteral("Optiongroup1"));
    auto* sr = new QHBoxLayout(sex);
    sr->setContentsMargins(8, 2, 8, 2);
    sexAll_ = new QRadioButton(QStringLiteral("Все"), sex);
    sexAll_->setObjectName(QStringLiteral("OptionAll"));
    auto* men = new QRadioButton(QStringLiteral("Муж."), sex);
    men->setObjectName(QStringLiteral("OptionMen"));
    auto* women = new QRadioButton(QStringLiteral("Жен."), sex);
    women->setObjectName(QStringLiteral("OptionWomen"));
    sexAll_->setChecked(true);
    sr->addWidget(sexAll_);
    sr->addWidget(men);
    sr->addWidget(women);
    connect(sexAll_, &QRadioButton::clicked, this, [this] { filterBySex(shell::RegisterFilter::BothSexes); });
    connect(men, &QRadioButton::clicked, this, [this] { filterBySex(shell::RegisterFilter::Men); });
    connect(women, &QRadioButton::clicked, this, [this] { filterBySex(shell::RegisterFilter::Women); });

    searchRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(searchRow_);
    row->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(QStringLiteral("Поиск"), searchRow_);
    searchLabel->setObjectName(QStringLiteral("Label3"));
    searchBox_ = new QLineEdit(searchRow_);
    ui::installShortcutMenu(searchBox_);
    searchBox_->setObjectName(QStringLiteral("Text14"));
    searchBox_->setMinimumWidth(160);
    auto* byLabel = new QLabel(QStringLiteral("Поиск по"), searchRow_);
    byLabel->setObjectName(QStringLiteral("Label15"));
    searchField_ = new QComboBox(searchRow_);
    searchField_->setObjectName(QStringLiteral("Combo1"));
    for (const SearchField& f : searchFields())
        searchField_->addItem(f.caption, f.sotsoh);
    auto* all = ui::namedButton("Command10", QStringLiteral("Все записи"), searchRow_);
    row->addWidget(searchLabel);
    row->addWidget(searchBox_, 2);
    row->addSpacing(8);
    row->addWidget(byLabel);
    row->addWidget(searchField_, 1);
    row->addSpacing(8);
    row->addWidget(all);
    row->addStretch(1);
    connect(searchBox_, &QLineEdit::textChanged, this, &RegisterForm::search);
    connect(all, &QPushButton::clicked, this, &RegisterForm::showAllRecords);
    return sex;
}

QWidget* RegisterForm::buildEmployeeCommands()
{
    auto* box = new QWidget(this);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* add = ui::namedButton("Command1", QStringLiteral("Новый Сотрудник"), box);
    fromVacancy_ = new QCheckBox(QStringLiteral("на базе вакансии"), box);
    fromVacancy_->setObjectName(QStringLiteral("Check5"));
    auto* view = ui::namedButton("Command5", QStringLiteral("Просмотр Карточки"), box);
    auto* edit = ui::namedButton("Command2", QStringLiteral("Изменить Карточку"), box);
    auto* fire = ui::namedButton("Command4", QStringLiteral("Уволить Сотрудника"), box);
    auto* remove = ui::namedButton("Command13", QStringLiteral("Удалить Сотрудника"), box);
    dismissedToggle_ = ui::namedButton("Command12", QStringLiteral("Показать уволенных"), box);
    historyToggle_ = ui::namedButton("Command6", QStringLiteral("История Сотрудника"), box);
    editToggle_ = ui::namedButton("Command18", QStringLiteral("Редактировать"), box);
    auto* reports = ui::namedButton("Command7", QStringLiteral("Отчеты"), box);
    auto* print = ui::namedButton("Command9", QString(), box);
    shell::showPictureOnly(*print, shell::printIcon, QStringLiteral("Печать списка"), 24);
    auto* preview = new QCheckBox(QStringLiteral("Просмотр"), box);
    preview->setObjectName(QStringLiteral("Check3"));
    preview->setChecked(true);
    preview_ = preview;
    toSpreadsheet_ = new QCheckBox(QStringLiteral("в EXCEL"), box);
    toSpreadsheet_->setObjectName(QStringLiteral("Check1"));
    for (QWidget* w : {static_cast<QWidget*>(add), static_cast<QWidget*>(fromVacancy_)})
        col->addWidget(w);
    col->addSpacing(6);
    for (QPushButton* b : {view, edit, fire, remove})
        col->addWidget(b);
    col->addSpacing(6);
    for (QPushButton* b : {dismissedToggle_, historyToggle_, editToggle_})
        col->addWidget(b);
    col->addSpacing(6);
    col->addWidget(reports);
    // The printer beside its two choices, one above the other.
    auto* printBlock = new QGridLayout;
    printBlock->addWidget(print, 0, 0, 2, 1);
    printBlock->addWidget(preview, 0, 1);
    printBlock->addWidget(toSpreadsheet_, 1, 1);
    printBlock->setColumnStretch(1, 1);
    col->addLayout(printBlock);
    connect(toSpreadsheet_, &QCheckBox::toggled, preview, [preview](bool on) { preview->setEnabled(!on); });
    connect(add, &QPushButton::clicked, this, &RegisterForm::newEmployee);
    connect(view, &QPushButton::clicked, this, &RegisterForm::viewCard);
    connect(edit, &QPushButton::clicked, this, &RegisterForm::editCard);
    connect(fire, &QPushButton::clicked, this, &RegisterForm::dismiss);
    connect(remove, &QPushButton::clicked, this, &RegisterForm::deleteEmployee);
    connect(dismissedToggle_, &QPushButton::clicked, this, &RegisterForm::toggleDismissed);
    connect(historyToggle_, &QPushButton::clicked, this, &RegisterForm::toggleHistory);
    connect(editToggle_, &QPushButton::clicked, this, &RegisterForm::toggleEditMode);
    connect(print, &QPushButton::clicked, this, &RegisterForm::printList);
    connect(reports, &QPushButton::clicked, this, &RegisterForm::openReports);
    return box;
}

QWidget* RegisterForm::buildVacancyCommands()
{
    auto* box = new QWidget(this);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* add = ui::namedButton("Command8", QStringLiteral("Добавить вакансию"), box);
    auto* remove = ui::namedButton("Command11", QStringLiteral("Удалить вакансию"), box);
    col->addWidget(add);
    col->addWidget(remove);
    connect(add, &QPushButton::clicked, this, &RegisterForm::addVacancyRow);
    connect(remove, &QPushButton::clicked, this, &RegisterForm::deleteVacancyRow);
    col->addSpacing(6);
    auto* print = ui::namedButton("Command14", QString(), box);
    shell::showPictureOnly(*print, shell::printIcon, QStringLiteral("Печать вакансий"), 24);
    vacancyPreview_ = new QCheckBox(QStringLiteral("Просмотр"), box);
    vacancyPreview_->setObjectName(QStringLiteral("Check4"));
    vacancyPreview_->setChecked(true);
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(print);
    printRow->addWidget(vacancyPreview_, 1);
    col->addLayout(printRow);
    connect(print, &QPushButton::clicked, this, &RegisterForm::printVacancyList);
    col->addSpacing(10);
    auto* legend = new QHBoxLayout;
    auto* swatch = new QLabel(box);
    swatch->setObjectName(QStringLiteral("Text13"));
    swatch->setFixedSize(22, 16);
    swatch->setAutoFillBackground(true);
    legend->addWidget(swatch);
    auto* words = new QLabel(QStringLiteral(" -  Поля с заполнением \nиз справочников"), box);
    words->setObjectName(QStringLiteral("Label12"));
    legend->addWidget(words);
    col->addLayout(legend);
    return box;
}

}  // namespace reg
