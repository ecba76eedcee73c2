#pragma once

// The forms of the gallery as the dialog walk types into them: how each is walked, and why
// a form is left out or opens elsewhere than in its first box.

#include <string>
#include <vector>

namespace walk {

enum class Walk {
    // Typed into box after box; what was typed is read back from the server (for the
    // dismissal, after «Уволить»).
    Store,
    // Opens in its first box and is typed into at once, box after box as Tab goes: Tab
    // reaches every box, never from right to left along a row, and each box shows what was
    // typed; F4 presses every "..." Tab comes to. What such a form keeps is kept by its own
    // button (print, save, connect), whose tests read it back.
    Open,
    // A directory, a picker or a search: opens in its search line (its first box, or the one
    // `opensIn` names when the field it searches by stands before it), and Down moves into
    // the list.
    Search,
    // Opens in its list or grid, what the form is for.
    List,
    // Opens in the control `opensIn` names rather than its first box: the reason says why.
    Elsewhere,
    // Not walked: the reason says why.
    Left,
};

struct FormCase {
    const char* name;
    Walk walk;
    const char* reason = "";
    const char* opensIn = "";
    // Why Tab goes through the controls in another order than the form shows them (top to
    // bottom, then left to right); empty: in that order.
    const char* tabOrder = "";
};

// Every form of the gallery. A new form is added here, or the walk fails on it.
inline const std::vector<FormCase>& forms()
{
    static const std::vector<FormCase> table = {
        // The card's small dialogs: every box stores its field as it is left.
        {"vvdop", Walk::Store},
        {"dopnad", Walk::Store},
        {"aa1", Walk::Store},
        {"voenomer", Walk::Store},
        // The dismissal stores nothing as its boxes are left: all of them at once when
        // «Уволить» completes it (the walk presses it, then reads them back), and Esc drops
        // what was typed. Stored box by box, a half-typed dismissal would show the employee
        // dismissed everywhere with no order, contract note or labour-book entry.
        {"vvspso", Walk::Store, "stores its boxes only at «Уволить»; Esc drops what was typed"},
        // Dialogs and forms with boxes.
        {"vvtedat", Walk::Open},
        {"attachment_scan_form", Walk::Open},
        {"dopdok", Walk::Open},
        {"rassta", Walk::Open},
        {"vvdopp", Walk::Open},
        {"dadataadr", Walk::Open},
        {"chlog", Walk::Search, "the name to find is typed first; the field it is looked for in stands left of it and keeps its choice", "Text1"},
        {"chlog0", Walk::Open},
        {"chlog01", Walk::Open},
        {"loginsql", Walk::Open},
        {"loginsql_embedded", Walk::Open},
        {"loginsql_postgresql", Walk::Open},
        {"find", Walk::Search, "the text to find is typed first; the field it is looked for in stands left of it and keeps its choice", "Text1"},
        {"padegotdel", Walk::Open},
        {"padegdolsh", Walk::Open},
        {"padeg", Walk::Open},
        {"nopet1", Walk::Open},
        {"redoggi", Walk::Open},
        {"dappr", Walk::Open},
        {"namff", Walk::Open},
        {"history_clearing_form", Walk::Open},
        {"sysl", Walk::Open},
        {"login", Walk::Open},
        {"rassil", Walk::Elsewhere, "the subject of the letter is typed first; the list of addressees is chosen after it", "Text1"},
        {"meot1sot", Walk::Open},
        {"arras", Walk::Open},
        {"nopet", Walk::Open},
        {"nopet_labour_book", Walk::Open},
        {"chb", Walk::List},
        {"chb_bank", Walk::List},
        {"chb_head", Walk::List},
        {"chb_numbering", Walk::List},
        {"chb1", Walk::Open},
        {"mednap", Walk::Open},
        {"mednapq", Walk::Open},
        {"mednapz", Walk::Open},
        {"opsob", Walk::Open},
        {"pasnap", Walk::Open},
        {"medobnap_empty", Walk::Open},
        {"anap", Walk::Open},
        {"spattest2", Walk::Open},
        {"spprv", Walk::Open},
        {"spspokl1", Walk::Open},
        {"spspokl2", Walk::Open},
        {"dogmat", Walk::Open},
        {"spotpuskpq", Walk::List},
        {"spmedkpq", Walk::List},
        {"rasp", Walk::Open},
        {"vibins", Walk::Open},
        {"nast_documents", Walk::Open},
        {"nast_journal", Walk::Open},
        {"nast_service", Walk::Open},
        {"nast_numbering", Walk::Open},
        {"nast_colours", Walk::Open},
        {"nast_mail", Walk::Open},
        {"nast_address", Walk::Open},
        {"nast_reminders", Walk::Open},
        {"vvdop3", Walk::Elsewhere, "the transfer opens in the new department, as it is filled first", "newotd"},
        {"vvodokl", Walk::Elsewhere, "the pay change opens in the new salary, as it is filled first", "okl"},
        {"vibvakan", Walk::Open},
        {"zagkl", Walk::Open},
        {"zagkl2", Walk::Open},
        {"zzagkl3", Walk::Open},
        {"import_confirmation", Walk::Open},
        {"otchet", Walk::Elsewhere, "a panel of report buttons: it opens on the first report, which Enter prints; its boxes are options of the buttons beside them", "Command1"},
        // Directories and pickers.
        {"spstpod", Walk::Search},
        {"spdoll", Walk::Search},
        {"spdoll1", Walk::Search},
        {"vidott", Walk::Search},
        {"spovl", Walk::Search},
        {"spgd", Walk::Search},
        {"spgor", Walk::Search},
        // The section forms open in their grid (the typing walk types into every cell), the
        // registers and the organisations in their list.
        {"spfvoen", Walk::List},
        {"spfpas", Walk::List},
        {"spfpas_pictures", Walk::List},
        {"spfzpas", Walk::List},
        {"spftru", Walk::List},
        {"spsemja", Walk::List},
        {"spsemjaq", Walk::List},
        {"spdolsh", Walk::List},
        {"spattest", Walk::List},
        {"spattestq", Walk::List},
        {"sppovkv", Walk::List},
        {"spperep", Walk::List},
        {"spmatot", Walk::List},
        {"sptrud", Walk::List},
        {"spkla", Walk::List},
        {"spbol", Walk::List},
        {"spprogul", Walk::List},
        {"spstep", Walk::List},
        {"spsovme", Walk::List},
        {"splgo", Walk::List},
        {"sobit", Walk::List},
        {"spotpusk", Walk::List},
        {"spotpuskq", Walk::List},
        {"sppoosh", Walk::List},
        {"spvsiska", Walk::List},
        {"spkoma", Walk::List},
        {"spsovmest", Walk::List},
        {"spjazik", Walk::List},
        {"spprofes", Walk::List},
        {"spmedob", Walk::List},
        {"spmedk", Walk::List},
        {"spintb", Walk::List},
        {"spintbq", Walk::List},
        {"spmedkq", Walk::List},
        {"spdopsv", Walk::List},
        {"spperev", Walk::List},
        {"spokl", Walk::List},
        // The cards and their pages.
        {"kartso1-page3", Walk::Open},
        {"kartso1-page4", Walk::Open},
        {"kartso-page3", Walk::Open},
        {"kartso-page4", Walk::Open},
        {"karsot", Walk::Open},
        {"karsot1", Walk::Open},
        {"kartso", Walk::Open},
        {"kartso-p2", Walk::Open},
        {"kartso-p3", Walk::Open},
        {"kartso-p4", Walk::Open},
        {"kartso1", Walk::Open},
        {"kartso1-p2", Walk::Open},
        {"kartso1-p3", Walk::Open},
        {"kartso1-p4", Walk::Open},
        {"kartsoq", Walk::Open},
        {"kartsoq-p2", Walk::Open},
        {"kartsoq-p3", Walk::Open},
        {"kartsoq-p4", Walk::Open},
        {"kartso1q", Walk::Open},
        {"kartso1q-p2", Walk::Open},
        {"kartso1q-p3", Walk::Open},
        {"kartso1q-p4", Walk::Open},
        // Lists and registers.
        {"dniro", Walk::List},
        {"dniro_large", Walk::List},
        {"dniron", Walk::List},
        {"dnironq", Walk::List},
        {"dnironz", Walk::List},
        {"predssoo", Walk::List},
        {"predssoo_dismissed", Walk::List},
        {"predssoo_history", Walk::List},
        {"predssoo_vacancies", Walk::List},
        {"predssooq", Walk::List},
        {"predssooq_dismissed", Walk::List},
        {"predssooq_history", Walk::List},
        {"predssooq_vacancies", Walk::List},
        {"view", Walk::Open},
        {"viewq", Walk::Open},
        {"vacancy_grid", Walk::Open},
        {"employee_list_report", Walk::Open},
        {"vibprint", Walk::Open},
        {"scanner_choice_form", Walk::Open},
        {"scanner_choice_form_document", Walk::Open},
        // Left out.
        {"date_box_menu", Walk::Left, "a shortcut menu: it opens where it is called, not a form"},
        {"date_picker", Walk::Left, "the calendar: a month to walk with the arrows, no box to type into"},
        {"voprosotdel", Walk::Left, "a question: its buttons are all it has"},
        {"voprosdol", Walk::Left, "a question: its buttons are all it has"},
        {"main_window", Walk::Left, "the main window: a menu, no box"},
        {"menu1", Walk::Left, "the main menu: buttons only"},
        {"menu1_service", Walk::Left, "the main menu: buttons only"},
        {"menu1_reminders", Walk::Left, "the main menu: buttons only"},
        {"m3enu1_service", Walk::Left, "the main menu: buttons only"},
        {"m2enu1_service", Walk::Left, "the main menu: buttons only"},
        {"zast", Walk::Left, "the splash picture: no control"},
        {"transient_message", Walk::Left, "a message that closes itself: no control"},
        {"progress_form", Walk::Left, "a progress bar: no box"},
        {"progress_form_cancel", Walk::Left, "a progress bar and its cancel: no box"},
        {"restore_progress", Walk::Left, "a progress bar: no box"},
        {"restore_check_progress", Walk::Left, "a progress bar: no box"},
        {"import_progress", Walk::Left, "a progress bar: no box"},
        {"service_recalculation_progress", Walk::Left, "a progress bar: no box"},
        {"rein", Walk::Left, "the reindexing: one button, no box"},
    };
    return table;
}

inline const FormCase* caseOf(const std::string& name)
{
    for (const FormCase& c : forms())
        if (name == c.name)
            return &c;
    return nullptr;
}

}  // namespace walk
