/*
 * Turns the platform's identifiers into text: a control becomes its kind and number, a menu item
 * its enumerator's name, and a window "Form" and its number. The functions keep no state and
 * depend on their argument alone, so equal identifiers give equal names. The control factory gives
 * the controlName text to the widgets it builds as their Qt object name.
 */
#include "platform/control.h"

namespace mirupot {

std::string controlName(Control control) {
    // Stays empty for a kind outside the enumerators, which would leave the number alone as the
    // name.
    const char* kind = "";
    switch (control.kind) {
        case ControlKind::Label:
            kind = "Label";
            break;
        case ControlKind::Command:
            kind = "Command";
            break;
        case ControlKind::Image:
            kind = "Image";
            break;
        case ControlKind::Picture:
            kind = "Picture";
            break;
        case ControlKind::Text:
            kind = "Text";
            break;
        case ControlKind::Line:
            kind = "Line";
            break;
        case ControlKind::Timer:
            kind = "Timer";
            break;
        case ControlKind::Panel:
            kind = "Panel";
            break;
        case ControlKind::List:
            kind = "List";
            break;
    }
    // Command(2) gives "Command" + "2", so "Command2".
    return kind + std::to_string(control.number);
}

std::string menuItemName(MenuItem item) {
    switch (item) {
        case MenuItem::HAJIMARI:
            return "HAJIMARI";
        case MenuItem::MENU_END:
            return "MENU_END";
        case MenuItem::HINT:
            return "HINT";
        case MenuItem::L1:
            return "L1";
        case MenuItem::L2:
            return "L2";
        case MenuItem::DAN:
            return "DAN";
        case MenuItem::DAN1:
        case MenuItem::DAN2:
        case MenuItem::DAN3:
        case MenuItem::DAN4:
        case MenuItem::DAN5:
        case MenuItem::DAN6:
        case MenuItem::DAN7:
        case MenuItem::DAN8:
        case MenuItem::DAN9:
            // DAN3 lies two after DAN1, so danOfItem gives 2 + 1 = 3 and the name is "DAN3".
            return "DAN" + std::to_string(danOfItem(item));
        case MenuItem::ZENBU:
            return "ZENBU";
        case MenuItem::FURIKAERI:
            return "FURIKAERI";
        case MenuItem::DAN1_DAKE:
        case MenuItem::DAN2_DAKE:
        case MenuItem::DAN3_DAKE:
        case MenuItem::DAN4_DAKE:
        case MenuItem::DAN5_DAKE:
        case MenuItem::DAN6_DAKE:
        case MenuItem::DAN7_DAKE:
        case MenuItem::DAN8_DAKE:
        case MenuItem::DAN9_DAKE:
            // These items need danOfOnlyItem: danOfItem counts from DAN1, so DAN1_DAKE would come
            // out as 12, out of range, and give 0.
            return "DAN" + std::to_string(danOfOnlyItem(item)) + "_DAKE";
        case MenuItem::SENSEI:
            return "SENSEI";
        case MenuItem::AITE:
            return "AITE";
        case MenuItem::TOMODACHI:
            return "TOMODACHI";
        case MenuItem::OMAKASE:
            return "OMAKASE";
        case MenuItem::YASASHII:
            return "YASASHII";
        case MenuItem::FUTSUU:
            return "FUTSUU";
        case MenuItem::TSUYOI:
            return "TSUYOI";
    }
    // Reached by a value that is no enumerator; the name is then empty.
    return {};
}

std::string windowName(WindowId id) {
    return "Form" + std::to_string(windowNumber(id));
}

}  // namespace mirupot
