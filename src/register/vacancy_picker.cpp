#include "register/vacancy_picker.h"

#include "data/work/index_orders.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "register/register_view.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"
#include "ui/read_only_list.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reg {

VacancyPicker::VacancyPicker(shell::Context& ctx, data::WorkTable& vade, VacancyFor purpose, QWidget* parent)
    : QDialog(parent), vade_(vade)
{
    setObjectName(QStringLiteral("vibvakan"));
    setWindowTitle(QStringLiteral("Выбор вакансии"));
    setModal(true);

    vade_.setFilter(vacancyFilter(vade_, ctx.g.upravl));
    vade_.setOrder(data::vade_order::kVacancies);
    vade_.first();

    model_ = std::make_unique<data::WorkTableModel>(
        ctx.ws, vade_.name(),
        std::vector<data::WorkTableModel::Column>{{QStringLiteral("spod"), QStringLiteral("Отдел")},
                                                  {QStringLiteral("doltru"), QStringLiteral("Должность")},
                                                  {QStringLiteral("okl"), QStringLiteral("Оклад")},
                                                  {QStringLiteral("itogo"), QStringLiteral("Оклад с надбавкой")}});

    auto* hint = new QLabel(purpose == VacancyFor::Transfer
                                ? QStringLiteral("Выберите вакансию, на которую переводится сотрудник:")
                                : QStringLiteral("Выберите вакансию, на которую принимается сотрудник:"),
                            this);
    hint->setObjectName(QStringLiteral("hint"));
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setModel(model_.get());
    // A long department or position wraps onto a second line.
    ui::makeReadOnlyList(*grid_, ui::ListLook::Own);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->setColumnWidth(2, 110);
    grid_->setColumnWidth(3, 140);
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, 0));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setEnabled(model_->rowCount() > 0);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, &VacancyPicker::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { choose(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(grid_, 1);
    if (model_->rowCount() == 0)
        layout->addWidget(new QLabel(QStringLiteral("В организации нет вакансий."), this));
    layout->addWidget(buttons);
    resize(620, 360);
}

VacancyPicker::~VacancyPicker() = default;

void VacancyPicker::choose()
{
    const QModelIndex current = grid_->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    if (row < 0)
        return;
    chosen_ = model_->recnoAt(row);
    accept();
}

std::optional<int> pickVacancy(shell::Context& ctx, VacancyFor purpose)
{
    data::WorkTable* vade = ctx.ws.find(u"vade");
    if (!vade)
        return std::nullopt;
    VacancyPicker picker(ctx, *vade, purpose, ctx.mainWindow);
    if (ctx.prompter.exec(picker) != QDialog::Accepted || picker.chosenRecno() <= 0)
        return std::nullopt;
    ctx.g.nomrec = picker.chosenRecno();
    return picker.chosenRecno();
}

}  // namespace reg
