#pragma once

#include "data/core/connection_settings.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QVariant>

#include <array>

namespace shell {

// A colour as the settings row stores it: red in the lowest byte, green in the next,
// blue in the third (the Windows layout).
constexpr int windowsRgb(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

// The numbers of `Globals::sotsoh`: what narrows the register's current employees. All and
// BothSexes narrow nothing (BothSexes is the sex option "Все"); BySurname … ByDuties are the
// items of the list "Поиск по", in its order.
struct RegisterFilter {
    static constexpr int All = 1;
    static constexpr int Men = 2;
    static constexpr int Women = 3;
    static constexpr int BothSexes = 4;
    static constexpr int BySurname = 5;
    static constexpr int ByName = 6;
    static constexpr int ByPatronymic = 7;
    static constexpr int ByPersonnelNumber = 8;
    static constexpr int ByDepartment = 9;
    static constexpr int ByPosition = 10;
    static constexpr int ByPhone = 11;
    static constexpr int ByTaxNumber = 12;
    static constexpr int ByStreet = 13;
    static constexpr int ByEmail = 14;
    static constexpr int ByWorkNature = 15;
    static constexpr int ByWorkplaceType = 16;
    static constexpr int ByWorkingConditions = 17;
    static constexpr int ByWorkplace = 18;
    static constexpr int ByDuties = 19;
};

// The numbers of `Globals::sotsor`: the column of the register's grid its rows are sorted
// by, one for each of the grid's first eight columns.
struct RegisterSort {
    static constexpr int BySurname = 1;
    static constexpr int ByName = 2;
    static constexpr int ByPatronymic = 3;
    static constexpr int ByPersonnelNumber = 4;
    static constexpr int ByDepartment = 5;
    static constexpr int ByPosition = 6;
    static constexpr int ByHireDate = 7;
    static constexpr int ByDismissalDate = 8;
};

// The state every form and routine shares, owned by the application and handed down by
// reference. Members carry the names the forms know them by. A value whose owner has not
// set it yet reads as false, zero or empty. Only the user-interface thread touches it.
struct Globals {
    Globals();

    // Connection and environment. `progdir` is the program folder as Qt paths write it;
    // `pth` is the same folder in native form with a trailing separator, the root of the
    // templates, photo, scan and attachment folders.
    qint64 sq = 1;
    QString kostra;  // the connection string: carries the password, never shown or logged
    QString namesql;
    QString logsql;
    QString passsql;  // never shown or logged
    QString bazsql;
    QString kompsql;
    QString tkyes = QStringLiteral("Yes");
    int dazap = 0;
    int filestream = 0;
    // How long the server is waited for; shorter only in tests.
    data::ServerWaits serverWaits;
    QString progdir;
    QString pth;
    int v1 = 0;  // screen height in pixels
    int h1 = 0;  // screen width in pixels
    // The width every window of the screen's layout keeps within: that of the narrowest
    // screen the layout is chosen for (800 below 768 pixels high, 1024 from 768, 1280 from
    // 1024), or the screen's own where it is narrower. A layout chosen by its height alone
    // (the height may be forced) never makes a window wider than its smallest screen.
    int layoutWidth() const;
    // A window's size `wanted` within the smallest screen of the layout: as wide as the
    // layout's width less 20 pixels at most, as tall as that screen's height (600, 768 or
    // 1 024 pixels, the screen's own where it is lower) less 80 for a title bar and a panel.
    QSize withinLayout(QSize wanted) const;

    // Current user, set by the login; without password login the start values stay.
    QString usid;
    QString lev = QStringLiteral("1");
    int nal = 0;
    int oof = 0;
    // `oof` 1: documents and lists go to the office suite (OO Writer, OO Calc), else to
    // Word and Excel.
    bool officeSuite() const { return oof == 1; }
    QString pid;  // stays empty: no copy of the password is kept
    QString ussver;
    QString ispp7;
    qint64 noum = 0;
    qint64 popkorn = 0;
    QString cuser;
    QString podpispolz;
    int svrsv = 0;
    qint64 lpp1 = 0;
    QString lpp2;

    // Current organisation: set together from one organisation row, at start-up from the
    // default organisation and later by the login and the organisation choice.
    qint64 basaooo = 0;
    QString upravl;
    QString basaooo1;
    QString gpfulorg;
    QString gpgorod;
    QString gpadorg;
    QString gpinnorg;
    QString gpkpporg;
    QString gpokpo;
    QString gptelorg;
    QString gprsorg;
    QString gpbankorg;
    QString gpksorg;
    QString gpbikorg;
    QString gpdol;
    QString gpdolrod;
    QString gpfam;
    QString gpf1;
    QString gpf2;
    QString gpf3;
    QString gpfamrod;
    QString kakad;
    QString kakad1;
    QString bubu;
    QString ogr;

    // Default organisation only: the login and the organisation choice leave these alone.
    QString gpfam_1;
    QString gpfam_2;
    QString gpfam_3;
    QString pfrnum;
    QString terpf;
    QString pfrnum_pred;
    QString gpfulorg_pred;
    QString gpinnorg_pred;
    QString gpkpporg_pred;

    // Settings, copied once from the settings row at start-up (which also sets `oof`
    // until the login replaces it). The int flags are 1/0.
    int lalala = 0;
    int pripri = 0;
    int ieprog = 0;
    int chear = 0;
    int podrosos = 0;
    int loklok = 0;
    int stara = 0;
    bool st360 = false;
    bool avtoprik = false;
    bool bezkom = false;
    int pogena = 0;
    bool ddtyes = false;
    QString dadatakey;  // access key of the address service: never shown or logged
    QString grifon;
    int svt1 = 0;
    int svt7 = 0;
    int ccc98 = 0;
    int svt98 = 0;
    int svttabel = windowsRgb(180, 180, 240);
    QString emella;
    bool poemella = false;
    QString smtpss;
    int usessl = 0;
    int autentif = 0;
    QString aaa;
    bool predpranet = false;
    QString starprim;
    bool avtodog = false;

    // The thirteen values of the `oboz` row.
    QString oboz1, oboz2, oboz3, oboz4, oboz5, oboz6, oboz7, oboz8, oboz9, oboz10, oboz11, oboz12,
        oboz13;

    // Handed between forms: the caller sets them before it opens a form and reads them
    // after it closes.
    int nomrec = 0;  // record number of the current employee's row in `vade`
    qint64 bal1 = 0;
    qint64 numerp8 = 0;
    // The card's employee for the forms a card opens: the short name `xs` (the caption),
    // the employee number `nump9` the order prints and card reports select by, and the
    // full name `norga1` of the employee whose section or document is opened.
    QString xs;
    qint64 nump9 = 0;
    QString norga1;
    int sotsoh = RegisterFilter::All;
    int sotsor = RegisterSort::BySurname;
    int pukk = 1;
    int kluu1 = 0;
    int kluu2 = 0;
    // `pukk` 1: the register was just opened; its next activation stands on the first row.
    bool registerJustOpened() const { return pukk == 1; }
    // `kluu1` 1: the register shows the history of employee `nomer`.
    bool historyShown() const { return kluu1 == 1; }
    // `kluu2` 1: the register shows the dismissed employees.
    bool dismissedShown() const { return kluu2 == 1; }
    qint64 nomer = 0;  // the employee number whose history the register shows
    QString vvpos;
    int jozz = 0;
    QDate zuksel;  // the date picker's answer, valid to read only when jozz is 1
    int dneot = 28;
    QDate dapr;  // today, from the constructor
    int nnp = 0;
    int napos = 1;
    int ftomnapp = 0;
    int newkxu = 0;
    // `newkxu` 1: the register's next activation stands on employee `nikkino` (just
    // created, or found by the search across databases), else on its current record.
    bool registerGoesToEmployee() const { return newkxu == 1; }
    qint64 nikkino = 0;
    bool databelo = false;
    qint64 nomertab = 0;
    int j_priem = 0;
    int j_perev = 0;
    int nuddok = 0;
    int peza = 0;
    int oocount = 1;
    QString prepre1;
    QString prepre2;

    // Values a document generator gathers before it fills a template; ssh[n] is `ssh<n>`
    // (ssh[0] is unused). ssh59 and ssh94..ssh107 start as empty texts, the rest unset.
    std::array<QVariant, 312> ssh;

    // Service-length texts of the generators: years, months, days of the total service
    // (st11..st13), the continuous service (st21..st23) and at the organisation (st31..st33).
    QString st11, st12, st13, st21, st22, st23, st31, st32, st33;

    // Date words: dddd in; month, day and year words and the day number out.
    QDate dddd;
    QString nmes;
    QString nday;
    QString nyear;
    int ppp = 0;
    // Amount in words: chislo in, itog1 out.
    double chislo = 0.0;
    QString itog1;

    // The employee an order or section form works on, set by the cards: personnel
    // number, full name in the genitive and the dative, department, position.
    QString ttn;
    QString rrpad;
    QString ddpad;
    QString spd;
    QString dtr;

    // Numbers just drawn from counters and keys of rows being written; the statement
    // being composed.
    qint64 uniknomer = 0;
    qint64 uninomer = 0;
    qint64 nrp12 = 0;
    QString zapros;
    int chhh = 0;  // 1 when the reindex form's restore box was ticked at its last press
};

}  // namespace shell
