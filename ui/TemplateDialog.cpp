/*
 * Builds a Qt dialog from the template with the given id and runs it in the manner of a Windows
 * dialog. Create makes the controls, gives labels their mnemonics, widens tight texts and fills
 * the system menu, and only then calls the hooks ConnectMessageMap and OnInitDialog. Buttons,
 * Enter, Escape and the close box lead to OnOK or OnCancel, and the ending goes through done,
 * where OnDestroy runs once. Placement takes two steps: PlaceFrame moves the window and remembers
 * the corner and display, and event corrects the position once the real frame size is known.
 */
#include "TemplateDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "DialogUnits.h"
#include "FileCipherApp.h"
#include "IconLoader.h"
#include "ScreenPlacement.h"
#include "res/DialogTemplate.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

// Template texts mark a mnemonic with '&' and write a literal one as "&&".
QString LabelText(const char* text, bool processPrefix) {
    QString result = QString::fromUtf8(text);
    if (!processPrefix) {
        return result;
    }
    QString plain;
    // Drops each marking '&' and keeps the character after it: "&Open" becomes "Open" and "A && B"
    // becomes "A & B". An '&' at the very end has nothing to mark and stays.
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result[i] == u'&' && i + 1 < result.size()) {
            ++i;
        }
        plain += result[i];
    }
    return plain;
}

Qt::WindowFlags WindowFlagsFor(const CDialogTemplate& dialog) {
    // A window with a taskbar button of its own is a normal window to the window manager.
    Qt::WindowFlags flags = (dialog.m_dwExStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    // Switches off Qt's default title bar hints, so that the window gets just the parts added
    // below.
    flags |= Qt::CustomizeWindowHint;
    // WS_CAPTION is made of two bits, so both must be set: a border bit alone must not bring a
    // title bar.
    if ((dialog.m_dwStyle & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (dialog.m_dwStyle & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (dialog.m_dwStyle & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

// The desktop's font is wider against its dialog units than the template's font was, so a
// one-line label or check box whose text does not fit its rectangle grows to the right, up
// to the next control beside it or the dialog's edge, rather than losing its last words.
void FitSingleLineTexts(const std::vector<std::pair<const CDialogItem*, QWidget*>>& made,
                        int clientWidth) {
    for (const auto& [item, control] : made) {
        auto* label = qobject_cast<QLabel*>(control);
        const bool checkBox = qobject_cast<QCheckBox*>(control) != nullptr;
        if (label == nullptr && !checkBox) {
            continue;
        }
        // Only left-aligned text can grow to the right and keep its place, so icons and labels of
        // another alignment keep their rectangles.
        if (label != nullptr &&
            (!label->pixmap().isNull() || (item->m_dwStyle & SS_TYPEMASK) != SS_LEFT)) {
            continue;
        }
        QRect rect = control->geometry();
        const int lineHeight = control->fontMetrics().height();
        if (label != nullptr && rect.height() >= 2 * lineHeight) {
            continue;  // room for two lines: the text wraps as it always did
        }
        int wanted = control->sizeHint().width();
        // The hint of a wrapping label describes its wrapped shape, so wrapping goes off before
        // the width of the whole line is asked for.
        if (label != nullptr) {
            label->setWordWrap(false);
            wanted = label->sizeHint().width();
        }
        // A label that fits gets its wrapping back; one that is widened below stays on a single
        // line, even where the limit leaves it less than it wanted.
        if (wanted <= rect.width()) {
            if (label != nullptr) {
                label->setWordWrap(true);
            }
            continue;
        }
        int limit = clientWidth;
        // Looks for the nearest control that starts at or beyond this one's right edge and shares
        // some of its rows; controls wholly above or below do not limit the growth.
        for (const auto& [otherItem, other] : made) {
            const QRect o = other->geometry();
            if (other != control && o.left() >= rect.right() && o.top() <= rect.bottom() &&
                o.bottom() >= rect.top()) {
                limit = std::min(limit, o.left());
            }
        }
        // With left 10, width 80, a wanted width of 120 and a neighbour at 110 inside the dialog,
        // the new width is 100.
        rect.setWidth(std::min(wanted, limit - rect.left()));
        control->setGeometry(rect);
    }
}

}  // namespace

CTemplateDialog::CTemplateDialog(int templateId, QWidget* parent)
    : QDialog(parent), m_nTemplateId(templateId) {}

CTemplateDialog::~CTemplateDialog() = default;

// Builds the dialog at most once: a later call returns true and changes nothing. False means that
// no template has this id, and then nothing has been built.
bool CTemplateDialog::Create() {
    if (m_bCreated) {
        return true;
    }
    const CDialogTemplate* dialog = FindDialogTemplate(m_nTemplateId);
    if (dialog == nullptr) {
        return false;
    }
    // Set before the hooks run, so that a hook which calls Create again does not build a second
    // set of controls.
    m_bCreated = true;
    setWindowFlags(WindowFlagsFor(*dialog));
    setWindowTitle(QString::fromUtf8(dialog->m_pszCaption));

    // The desktop's font stands in for the template's: the dialog units follow it.
    const CDialogUnits units = CDialogUnits::FromFont(font());
    const QRect frame = units.MapDialogRect(dialog->m_x, dialog->m_y, dialog->m_cx, dialog->m_cy);
    setFixedSize(frame.size());
    // The size must be fixed by now, since centring works from it. A dialog with a parent is
    // centred over it whatever its style says; one without a parent takes the template's corner,
    // unless DS_CENTER is set, in which case no position is set here.
    if (parentWidget() == nullptr && !(dialog->m_dwStyle & DS_CENTER)) {
        move(frame.topLeft());
    } else if (parentWidget() != nullptr) {
        CentreOverOwner();
    }

    // Holds every control in template order, which serves as the tab order below. m_controls
    // leaves out those with IDC_STATIC, an id that many labels may share and that therefore cannot
    // identify one of them.
    std::vector<std::pair<const CDialogItem*, QWidget*>> made;
    for (const CDialogItem& item : dialog->m_items) {
        QWidget* control = CreateControl(item, units);
        made.emplace_back(&item, control);
        if (item.m_nId != IDC_STATIC) {
            m_controls.emplace_back(item.m_nId, control);
        }
    }
    // A label's mnemonic moves the focus to the next control in tab order.
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(made[i].second);
        const char* text = made[i].first->m_pszText;
        // Literal "&&" pairs are removed before the search, so "Save && exit" does not count as
        // having a mnemonic.
        if (label == nullptr || (made[i].first->m_dwStyle & SS_NOPREFIX) ||
            QString::fromUtf8(text).remove(QStringLiteral("&&")).indexOf(u'&') < 0) {
            continue;
        }
        for (std::size_t j = i + 1; j < made.size(); ++j) {
            // CreateControl stripped the ampersands from the label. They are put back only when a
            // tab stop follows, because QLabel reads '&' as a mnemonic only while it has a buddy
            // and would otherwise display it.
            if (made[j].first->m_dwStyle & WS_TABSTOP) {
                label->setTextFormat(Qt::PlainText);
                label->setText(QString::fromUtf8(text));
                label->setBuddy(made[j].second);
                break;
            }
        }
    }

    // Comes after the mnemonics, since setting those changes the text that is measured here.
    FitSingleLineTexts(made, frame.width());

    if (dialog->m_dwStyle & WS_SYSMENU) {
        m_pSystemMenu = new QMenu(this);
        if (dialog->m_dwStyle & WS_MINIMIZEBOX) {
            AppendMenu(m_pSystemMenu, SC_MINIMIZE, tr("Mi&nimize"));
        }
        // The part after the tab is only shown beside the command; it registers no shortcut.
        AppendMenu(m_pSystemMenu, SC_CLOSE, tr("&Close") + u'\t' + tr("Alt+F4"));
    }

    // The controls all exist by now, so the hooks can find them with GetDlgItem. Connections come
    // first, so that changes made in OnInitDialog already reach their handlers.
    ConnectMessageMap();
    // True asks for the default focus, the first enabled tab stop; false leaves the focus as
    // OnInitDialog set it. Enabled state is checked only now, so a control that the hook has
    // disabled is passed over.
    if (OnInitDialog()) {
        for (const auto& [item, control] : made) {
            if ((item->m_dwStyle & WS_TABSTOP) && control->isEnabled()) {
                control->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    return true;
}

// Makes the widget for one template item, as a child of the dialog, which therefore owns it. The
// switch sets what is particular to the class; geometry, id, focus, enabled state and visibility
// are set for all of them after it.
QWidget* CTemplateDialog::CreateControl(const CDialogItem& item, const CDialogUnits& units) {
    QWidget* control = nullptr;
    const QString text = QString::fromUtf8(item.m_pszText);
    switch (item.m_class) {
        case EControlClass::Button: {
            const std::uint32_t kind = item.m_dwStyle & BS_TYPEMASK;
            // Every button kind other than BS_AUTOCHECKBOX becomes a push button. Only IDOK and
            // IDCANCEL are connected here; other buttons need a connection of their own, for which
            // ConnectMessageMap is the place.
            if (kind == BS_AUTOCHECKBOX) {
                control = new QCheckBox(text, this);
            } else {
                auto* button = new QPushButton(text, this);
                // Enter is the dialog's to handle; no button takes it by itself.
                button->setAutoDefault(false);
                button->setDefault(kind == BS_DEFPUSHBUTTON);
                if (item.m_nId == IDOK) {
                    connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
                } else if (item.m_nId == IDCANCEL) {
                    connect(button, &QPushButton::clicked, this, [this] { OnCancel(); });
                }
                control = button;
            }
            break;
        }
        case EControlClass::Edit: {
            auto* edit = new QLineEdit(text, this);
            if (item.m_dwStyle & ES_PASSWORD) {
                edit->setEchoMode(QLineEdit::Password);
            }
            if (item.m_dwStyle & ES_CENTER) {
                edit->setAlignment(Qt::AlignCenter);
            }
            edit->setFrame((item.m_dwStyle & WS_BORDER) != 0);
            // Files dropped on a box belong to the dialog, never into the box as text.
            edit->setAcceptDrops(false);
            control = edit;
            break;
        }
        case EControlClass::Static: {
            auto* label = new QLabel(this);
            const std::uint32_t kind = item.m_dwStyle & SS_TYPEMASK;
            if (kind == SS_ICON) {
                // The icon is as wide as its mapped rectangle but never over 32: a width of 24
                // asks for 24, a width of 40 for 32.
                const int side = units.MapDialogRect(0, 0, item.m_cx, item.m_cy).size().width();
                label->setPixmap(LoadIconResource(item.m_nImageId).pixmap(side < 32 ? side : 32));
            } else {
                label->setTextFormat(Qt::PlainText);
                label->setText(LabelText(item.m_pszText, !(item.m_dwStyle & SS_NOPREFIX)));
                label->setWordWrap(true);
                label->setAlignment((kind == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) |
                                    Qt::AlignTop);
            }
            control = label;
            break;
        }
        case EControlClass::ListBox: {
            auto* list = new QListWidget(this);
            const bool multiple = (item.m_dwStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
            list->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
            list->setSortingEnabled((item.m_dwStyle & LBS_SORT) != 0);
            list->setUniformItemSizes(true);
            list->setVerticalScrollBarPolicy(
                (item.m_dwStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            list->setHorizontalScrollBarPolicy(
                (item.m_dwStyle & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            control = list;
            break;
        }
    }
    control->setGeometry(units.MapDialogRect(item.m_x, item.m_y, item.m_cx, item.m_cy));
    control->setProperty("controlId", item.m_nId);
    control->setObjectName(item.m_nId == IDC_STATIC ? QStringLiteral("static")
                                                    : QStringLiteral("control%1").arg(item.m_nId));
    // A tab stop takes the focus by Tab and by click. Other controls take it by click only, and a
    // static one without the style keeps its widget's default.
    if (item.m_dwStyle & WS_TABSTOP) {
        control->setFocusPolicy(Qt::StrongFocus);
    } else if (item.m_class != EControlClass::Static) {
        control->setFocusPolicy(Qt::ClickFocus);
    }
    control->setEnabled(!(item.m_dwStyle & WS_DISABLED));
    // An explicitly hidden child stays hidden when the dialog is shown; the others appear together
    // with it.
    control->setVisible((item.m_dwStyle & WS_VISIBLE) != 0);
    return control;
}

// Returns -1 when there is no template, otherwise what exec gave.
int CTemplateDialog::DoModal() {
    if (!Create()) {
        return -1;
    }
    const int result = exec();
    // Leaving the loop another way (the application quitting) still passes the one place.
    if (!m_bEnded) {
        // The result was read before this, so the caller still gets the value from exec and not
        // IDCANCEL.
        done(IDCANCEL);
    }
    return result;
}

// Gives null for an unknown id, and the control created first when an id occurs twice. Controls
// with IDC_STATIC are never found.
QWidget* CTemplateDialog::GetDlgItem(int id) const {
    for (const auto& [nId, control] : m_controls) {
        if (nId == id) {
            return control;
        }
    }
    return nullptr;
}

void CTemplateDialog::EndDialog(int result) {
    done(result);
}

// Ends with 0 as the result, through done like the other ends, so OnDestroy is not missed.
void CTemplateDialog::DestroyWindow() {
    done(0);
}

void CTemplateDialog::AppendMenu(QMenu* menu, unsigned nID, const QString& text) {
    QAction* action = menu->addAction(text);
    // The command id travels with the action; OpenSystemMenu reads it back from there.
    action->setData(nID);
}

void CTemplateDialog::OpenSystemMenu(const QPoint& globalPos) {
    if (m_pSystemMenu == nullptr) {
        return;
    }
    // The command runs once the menu is gone, so a box it opens is not nested in the menu.
    const QAction* chosen = m_pSystemMenu->exec(globalPos);
    // Null means that the menu was dismissed without a choice.
    if (chosen != nullptr && !chosen->isSeparator()) {
        OnSysCommand(chosen->data().toUInt());
    }
}

// Moves the window to the corner that PlaceWindow gives for (x, y) on the display. Before the
// window is framed, frameGeometry has no decorations in it, so the corner and the display are kept
// for event to check again with the full size.
void CTemplateDialog::PlaceFrame(int32_t x, int32_t y, const SScreenRect& display) {
    // move() places the frame's top-left corner, the corner the window's position means.
    const SScreenRect placed = PlaceWindow(ScreenRectOf(frameGeometry()), x, y, display);
    move(static_cast<int>(placed.left), static_cast<int>(placed.top));
    m_placedCorner = QPoint(static_cast<int>(placed.left), static_cast<int>(placed.top));
    m_placementDisplay = display;
    m_bPlacementPending = true;
}

// Needs a parent; Create calls it only when there is one. An owner frame at x 100, 800 wide, and a
// dialog frame 300 wide give x = 100 + (800 - 300) / 2 = 350. An owner that is hidden or minimized
// is replaced by the primary screen's available area.
void CTemplateDialog::CentreOverOwner() {
    const QWidget* owner = parentWidget()->window();
    QRect over;
    QSize frame = size();
    if (owner->isVisible() && !owner->isMinimized()) {
        over = owner->frameGeometry();
        // Not framed yet, this window will get the owner's decorations.
        frame += over.size() - owner->size();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        over = screen->availableGeometry();
    }
    const int x = over.x() + (over.width() - frame.width()) / 2;
    const int y = over.y() + (over.height() - frame.height()) / 2;
    PlaceFrame(x, y, DisplayRectFor(x, y));
}

bool CTemplateDialog::event(QEvent* event) {
    // The base class goes first, and its answer is returned unchanged: the placement only watches
    // these events and does not consume them.
    const bool handled = QDialog::event(event);
    const QEvent::Type type = event->type();
    if (m_bPlacementPending && isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const QSize frame = frameGeometry().size();
        // Equal sizes mean that no frame has been added yet, so the check waits for a later event.
        // The pending flag is cleared before move, because the Move event that follows comes
        // through here again.
        if (frame != size()) {
            // The window manager has framed the window: the frame, now of its real size, is
            // kept on the display from the corner it was given (its reported position may
            // still lag behind).
            m_bPlacementPending = false;
            const SScreenRect placed =
                PlaceWindow(ScreenRectOf(QRect(m_placedCorner, frame)), m_placedCorner.x(),
                            m_placedCorner.y(), m_placementDisplay);
            // Moves only when the real frame changes the corner, so a window that already fits is
            // left alone.
            if (placed.left != m_placedCorner.x() || placed.top != m_placedCorner.y()) {
                move(static_cast<int>(placed.left), static_cast<int>(placed.top));
            }
        }
    }
    return handled;
}

void CTemplateDialog::OnSysCommand(unsigned nID) {
    // The low four bits are not part of a system command, so 0xF063 is taken as 0xF060.
    switch (nID & 0xFFF0) {
        case SC_MINIMIZE:
            showMinimized();
            break;
        case SC_CLOSE:
            // Leads to closeEvent, and so to OnCancel, like the close box.
            close();
            break;
        case SC_RESTORE:
            showNormal();
            break;
        default:
            break;
    }
}

std::string CTemplateDialog::LoadString(int id) const {
    return LoadResourceString(id);
}

void CTemplateDialog::ConnectMessageMap() {}

bool CTemplateDialog::OnInitDialog() {
    return true;
}

void CTemplateDialog::OnOK() {
    EndDialog(IDOK);
}

void CTemplateDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CTemplateDialog::OnDestroy() {}

// QDialog's own accept and reject come through here too. The flag is set before OnDestroy, so that
// an OnDestroy which ends the dialog again does not run a second time.
void CTemplateDialog::done(int result) {
    if (!m_bEnded) {
        m_bEnded = true;
        OnDestroy();
    }
    QDialog::done(result);
}

void CTemplateDialog::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is dropped, since it would upset the exact comparisons with NoModifier and
    // ShiftModifier below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Alt+Enter is not an OK; it goes on to QDialog.
            if (modifiers & Qt::AltModifier) {
                break;
            }
            // A focused push button takes Enter; anywhere else Enter is the dialog's OK.
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            } else {
                // A check box is not a QPushButton, so Enter on one lands here as well.
                OnOK();
            }
            event->accept();
            return;
        case Qt::Key_Escape:
            // Handled here because QDialog would answer Escape with reject and pass OnCancel by.
            OnCancel();
            event->accept();
            return;
        case Qt::Key_F1:
            if (modifiers == Qt::NoModifier) {
                theApp.OnHelp(this);
                event->accept();
                return;
            }
            break;
        case Qt::Key_F10:
        case Qt::Key_Menu:
            // The window menu from the keyboard opens at the window's top-left corner.
            if ((event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
                (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)) {
                event->accept();
                OpenSystemMenu(mapToGlobal(QPoint(0, 0)));
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void CTemplateDialog::contextMenuEvent(QContextMenuEvent* event) {
    // A click on a control is the control's; the window menu belongs to the background and
    // to the labels on it.
    if (event->reason() == QContextMenuEvent::Mouse) {
        // childAt gives null over the bare background, which opens the window menu just as a label
        // does.
        QWidget* under = childAt(event->pos());
        if (under != nullptr && qobject_cast<QLabel*>(under) == nullptr) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // A request from the keyboard has no click to open at, so the menu takes the window's top-left
    // corner, as in keyPressEvent.
    OpenSystemMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                               : mapToGlobal(QPoint(0, 0)));
}

// OnCancel decides whether the window closes. If it ended the dialog, the window is hidden by now
// and the close is accepted; if it returned without ending it, the window is still visible and the
// close is refused.
void CTemplateDialog::closeEvent(QCloseEvent* event) {
    OnCancel();
    if (isVisible()) {
        event->ignore();
    } else {
        event->accept();
    }
}
