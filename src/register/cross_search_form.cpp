/*
 * Shows a modal search over the employees of the organisations open to the user and moves the
 * program to the employee chosen. Each change of the text or of the search field replaces the
 * form's list of hits, and the grid's model, which holds references to that list and to the form's
 * tables, is reset to show it. The dialog loads its own copies of the tables, so searching leaves
 * the shared working tables alone. After acceptance the caller reads the choice while the dialog
 * still exists, fills the globals and then opens the register.
 */
#include "register/cross_search_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "register/register_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/globals_copy.h"
#include "shell/organisations.h"
#include "ui/prompter.h"
#include "ui/read_only_list.h"
#include "ui/search_line.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reg {

// The hits as the grid shows them: the organisation, then the employee's own fields.
class CrossSearchModel final : public QAbstractTableModel {
public:
    // The model keeps references, not copies: the tables and the hits belong to the form and must
    // stay where they are while the model is in use.
    CrossSearchModel(const data::WorkTable& vade, const data::WorkTable& chbas, const std::vector<CrossSearchHit>& hits,
                     QObject* parent)
        : QAbstractTableModel(parent), vade_(vade), chbas_(chbas), hits_(hits)
    {
    }

    // Call it after each replacement of the hits; without it the grid would go on with the row
    // count and current cell of the previous search.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table has no children, so a valid parent gets 0, as Qt expects of table models.
        return parent.isValid() ? 0 : static_cast<int>(hits_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The order here must match the cases of data(): caption 4 heads the column that reads
        // `tn`.
        static const char16_t* const captions[kColumns] = {u"Организация", u"Фамилия", u"Имя", u"Отчество",
                                                           u"Таб. №",      u"Подразделение", u"Должность",
                                                           u"Состояние"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
            return QString::fromUtf16(captions[section]);
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // The hit holds only row numbers; the cell's text is read from the tables at each call.
        const CrossSearchHit& hit = hits_[static_cast<size_t>(index.row())];
        auto field = [&](const char16_t* name) { return vade_.valueAt(hit.recno, name).toString().trimmed(); };
        switch (index.column()) {
        case 0: return chbas_.valueAt(hit.organisationRow, u"nam").toString().trimmed();
        case 1: return field(u"family");
        case 2: return field(u"name");
        case 3: return field(u"name1");
        case 4: return field(u"tn");
        case 5: return field(u"spod");
        case 6: return field(u"doltru");
        case 7:
            // A dismissed employee shows the date too, such as "уволен 05.03.2024"; an invalid
            // date would leave the word alone.
            return hit.dismissed ? QStringLiteral("уволен ")
                                       + vade_.valueAt(hit.recno, u"duvol").toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                 : QStringLiteral("работает");
        default: return {};
        }
    }

private:
    static constexpr int kColumns = 8;
    const data::WorkTable& vade_;
    const data::WorkTable& chbas_;
    const std::vector<CrossSearchHit>& hits_;
};

CrossSearchForm::CrossSearchForm(shell::Context& ctx, shell::FormVariant variant, QWidget* parent)
    : QDialog(parent), ctx_(ctx)
{
    setObjectName(shell::variantName(QStringLiteral("find"), variant));
    setWindowTitle(QStringLiteral("Поиск по базам"));
    setModal(true);

    // A table that fails to load is reported and replaced by an empty one, so the lookups below
    // still find all three and the form opens, with fewer hits or none.
    for (const char16_t* table : {u"vade", u"chbas", u"achba"}) {
        if (data::Status s = data::zapros(ctx_.db, own_, table); !s) {
            ctx_.errors.report(s);
            own_.put(data::makeWorkTable(data::declaredTable(table)));
        }
    }
    vade_ = &own_.table(u"vade");
    chbas_ = &own_.table(u"chbas");
    // A login sets nal to 1; without one (password login off) every organisation is open.
    allowed_ = shell::allowedOrganisations(*chbas_, own_.table(u"achba"), ctx_.g.noum, ctx_.g.nal != 1);

    field_ = new QComboBox(this);
    field_->setObjectName(QStringLiteral("Combo1"));
    // Items are added in the order of searchFields(), which lets search() use the combo's index
    // directly as the index of the field.
    for (const SearchField& f : searchFields())
        field_->addItem(f.caption, f.sotsoh);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setClearButtonEnabled(true);
    text_->setPlaceholderText(QStringLiteral("начало фамилии, номер, телефон…"));

    model_ = new CrossSearchModel(*vade_, *chbas_, hits_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setModel(model_);
    ui::makeReadOnlyList(*grid_);
    // Seven widths for eight columns: the last one, the employee's state, is not sized here.
    const int widths[] = {150, 120, 100, 120, 55, 140, 150};
    for (int c = 0; c < 7; ++c)
        grid_->setColumnWidth(c, widths[c]);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Label1"));
    auto* go = new QPushButton(QStringLiteral("Перейти к сотруднику"), this);
    go->setObjectName(QStringLiteral("Command1"));
    // In a QDialog an auto-default button would be pressed by Enter in the search line.
    go->setAutoDefault(false);
    auto* exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setObjectName(QStringLiteral("Command2"));
    exitButton->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Поиск по"), this));
    top->addWidget(field_);
    top->addWidget(text_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count_);
    bottom->addStretch();
    bottom->addWidget(go);
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);

    // Connected only once all widgets exist: adding the first combo item changes its index, and
    // search() uses the model, the grid and the label.
    connect(text_, &QLineEdit::textChanged, this, &CrossSearchForm::search);
    connect(field_, &QComboBox::currentIndexChanged, this, &CrossSearchForm::search);
    connect(grid_, &QTableView::activated, this, &CrossSearchForm::choose);
    connect(go, &QPushButton::clicked, this, &CrossSearchForm::choose);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    // No signal has fired yet, so this first run puts the prompt into the label.
    search();
    switch (variant) {
    case shell::FormVariant::Plain: resize(780, 460); break;
    case shell::FormVariant::Q: resize(980, 600); break;
    case shell::FormVariant::Z: resize(1160, 780); break;
    }
    ui::downIntoList(text_, grid_);
    text_->setFocus();
}

CrossSearchForm::~CrossSearchForm() = default;

void CrossSearchForm::search()
{
    // A combo without a current item gives -1, which is taken as the first field.
    const SearchField& item = searchFields()[static_cast<size_t>(std::max(0, field_->currentIndex()))];
    hits_ = searchAcrossOrganisations(*vade_, *chbas_, allowed_, item, text_->text());
    model_->reset();
    // The reset cleared the current cell; selecting the first row makes it current again, so the
    // button works at once on the best-placed hit.
    if (!hits_.empty())
        grid_->selectRow(0);
    // Text of spaces alone counts as empty here and brings the prompt instead of a count.
    count_->setText(text_->text().trimmed().isEmpty()
                        ? QStringLiteral("Введите, что искать: поиск идёт по всем доступным организациям")
                        : QStringLiteral("Найдено: %1").arg(hits_.size()));
}

// The pointer leads into `hits_` and is good only until the next search replaces the list. With
// three hits, rows 0 to 2 give an employee; no current row gives null.
const CrossSearchHit* CrossSearchForm::chosen() const
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(hits_.size()))
        return nullptr;
    return &hits_[static_cast<size_t>(current.row())];
}

// The button and the grid's activation both end here; without a current row the dialog stays open.
void CrossSearchForm::choose()
{
    if (chosen())
        accept();
    else
        ctx_.prompter.message(QStringLiteral("Выберите сотрудника"), 2);
}

void openCrossSearch(shell::Context& ctx)
{
    ctx.cleanUp();
    CrossSearchForm form(ctx, shell::formVariant(ctx.g.v1), ctx.mainWindow);
    if (ctx.prompter.exec(form) != QDialog::Accepted || !form.chosen())
        return;
    // Copied by value, while `form` itself must live on to the end: the row numbers in the hit are
    // valid only for the form's own tables.
    const CrossSearchHit hit = *form.chosen();
    data::WorkTable& chbas = form.organisations();
    // copyOrganisation() is given no row number, so the record pointer has to stand on the hit's
    // organisation first.
    chbas.go(hit.organisationRow);
    shell::copyOrganisation(ctx.g, chbas);
    // The register opens on the employee: in its plain view of the current staff, or of the
    // dismissed for one who left.
    ctx.g.sotsoh = 1;
    ctx.g.sotsor = 1;
    ctx.g.vvpos.clear();
    ctx.g.kluu1 = 0;
    ctx.g.kluu2 = hit.dismissed ? 1 : 0;
    ctx.g.pukk = 2;
    ctx.g.newkxu = 1;
    // The employee is handed over by the `nfam` key, since `recno` counts rows of the form's copy
    // and may mean another row elsewhere.
    ctx.g.nikkino = form.employees().valueAt(hit.recno, u"nfam").toLongLong();
    ctx.journal(QStringLiteral("поиск по базам: переход в базу ") + ctx.g.basaooo1.trimmed());
    openRegister(ctx);
}

}  // namespace reg
