#include "staff/dismissal_ground_picker.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace staff {

namespace {

// The entry's wording: the ground, then where the Code states it ("пункт 3 части первой").
DismissalGround ground(const char16_t* what, const char16_t* article, const char16_t* clause, const char16_t* where)
{
    const QString a = QString::fromUtf16(article);
    return {QString::fromUtf16(what) + QStringLiteral(", ") + QString::fromUtf16(where) + QStringLiteral(" статьи ") + a
                + QStringLiteral(" Трудового кодекса Российской Федерации"),
            a, QString::fromUtf16(clause)};
}

}  // namespace

const std::vector<DismissalGround>& dismissalGrounds()
{
    static const std::vector<DismissalGround> grounds{
        ground(u"Трудовой договор расторгнут по инициативе работника", u"77", u"3", u"пункт 3 части первой"),
        ground(u"Трудовой договор расторгнут по соглашению сторон", u"77", u"1", u"пункт 1 части первой"),
        ground(u"Трудовой договор прекращен в связи с истечением срока трудового договора", u"77", u"2",
               u"пункт 2 части первой"),
        ground(u"Уволен в порядке перевода к другому работодателю", u"77", u"5", u"пункт 5 части первой"),
        ground(u"Трудовой договор прекращен в связи с отказом работника от продолжения работы в связи с изменением "
               u"определенных сторонами условий трудового договора",
               u"77", u"7", u"пункт 7 части первой"),
        ground(u"Трудовой договор прекращен в связи с отказом работника от перевода на другую работу, необходимого "
               u"ему в соответствии с медицинским заключением",
               u"77", u"8", u"пункт 8 части первой"),
        ground(u"Трудовой договор прекращен в связи с отказом работника от перевода на работу в другую местность "
               u"вместе с работодателем",
               u"77", u"9", u"пункт 9 части первой"),
        ground(u"Трудовой договор расторгнут в связи с ликвидацией организации", u"81", u"1", u"пункт 1 части первой"),
        ground(u"Трудовой договор расторгнут в связи с сокращением штата работников организации", u"81", u"2",
               u"пункт 2 части первой"),
        ground(u"Трудовой договор расторгнут в связи с несоответствием работника занимаемой должности вследствие "
               u"недостаточной квалификации, подтвержденной результатами аттестации",
               u"81", u"3", u"пункт 3 части первой"),
        ground(u"Трудовой договор расторгнут в связи с неоднократным неисполнением работником без уважительных "
               u"причин трудовых обязанностей",
               u"81", u"5", u"пункт 5 части первой"),
        ground(u"Трудовой договор расторгнут в связи с однократным грубым нарушением работником трудовых "
               u"обязанностей (прогул)",
               u"81", u"6а", u"подпункт «а» пункта 6 части первой"),
        ground(u"Трудовой договор прекращен в связи с призывом работника на военную службу", u"83", u"1",
               u"пункт 1 части первой"),
        ground(u"Трудовой договор прекращен в связи с признанием работника полностью неспособным к трудовой "
               u"деятельности в соответствии с медицинским заключением",
               u"83", u"5", u"пункт 5 части первой"),
        ground(u"Трудовой договор прекращен в связи со смертью работника", u"83", u"6", u"пункт 6 части первой"),
    };
    return grounds;
}

DismissalGroundPicker::DismissalGroundPicker(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spovl"));
    setWindowTitle(QStringLiteral("Основания увольнения"));

    const auto& grounds = dismissalGrounds();
    list_ = new QTableWidget(static_cast<int>(grounds.size()), 3, this);
    list_->setObjectName(QStringLiteral("grounds"));
    list_->setHorizontalHeaderLabels({QStringLiteral("Основание увольнения"), QStringLiteral("Статья"),
                                      QStringLiteral("Пункт")});
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setWordWrap(true);
    list_->verticalHeader()->hide();
    for (int row = 0; row < static_cast<int>(grounds.size()); ++row) {
        const DismissalGround& g = grounds[static_cast<size_t>(row)];
        list_->setItem(row, 0, new QTableWidgetItem(g.text));
        auto* article = new QTableWidgetItem(g.article);
        article->setTextAlignment(Qt::AlignCenter);
        list_->setItem(row, 1, article);
        auto* clause = new QTableWidgetItem(g.clause);
        clause->setTextAlignment(Qt::AlignCenter);
        list_->setItem(row, 2, clause);
    }
    list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->selectRow(0);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* choose = buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("choose"));
    choose->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(760, 520);
}

std::optional<DismissalGround> DismissalGroundPicker::chosen() const
{
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(dismissalGrounds().size()))
        return std::nullopt;
    return dismissalGrounds()[static_cast<size_t>(row)];
}

}  // namespace staff
