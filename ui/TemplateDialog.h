#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "WindowPlacement.h"

struct CDialogItem;
class CDialogUnits;
class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;

// The window menu's own commands, with the values they have always had; the low four bits of
// a command are the platform's.
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;

// A dialog built from a template of res/, kept to the old dialog manager's rules: controls
// made in template order (the tab order) at their dialog-unit rectangles, Enter and Escape,
// F1 for help, a window menu on the dialog's background, and one place that every road out
// of the dialog passes exactly once. Create fails, building nothing, when the program has no
// template by that id.
class CTemplateDialog : public QDialog {
    Q_OBJECT

public:
    explicit CTemplateDialog(int templateId, QWidget* parent = nullptr);
    ~CTemplateDialog() override;

    // Builds the window and its controls, binds the handlers and initialises the dialog.
    [[nodiscard]] bool Create();
    // Creates the dialog if need be, shows it and runs it modally until it ends; returns its
    // result, -1 when it could not be created.
    int DoModal();

    // The control with the given id, null for none (labels with IDC_STATIC have none).
    QWidget* GetDlgItem(int id) const;

    // Ends the dialog with the given result (IDOK, IDCANCEL).
    void EndDialog(int result);
    // Ends the dialog at once, with no result of its own.
    void DestroyWindow();

    // The window menu that stands in for the system menu: Minimize (with a minimize box) and
    // Close, in that order; null when the template gives the window no system menu. Items
    // appended to it are sent to OnSysCommand with their command when chosen.
    QMenu* GetSystemMenu() const { return m_pSystemMenu; }
    // Appends a command item to the window menu; text marks its mnemonic with '&'.
    void AppendMenu(QMenu* menu, unsigned nID, const QString& text);
    // Opens the window menu at globalPos, as a right click, the Menu key or Shift+F10 does,
    // and runs the chosen command.
    void OpenSystemMenu(const QPoint& globalPos);

    // Moves the window's frame to (x, y), pushed onto display as far as needed. Before the
    // window is first mapped its frame is not known; once it is, the frame is pushed onto the
    // display again (a frame that is already on it does not move), so the window never creeps.
    void PlaceFrame(int32_t x, int32_t y, const SScreenRect& display);

    // A command of the window menu. Minimize, Close and Restore do what the window manager
    // does for them; every other command is ignored here.
    virtual void OnSysCommand(unsigned nID);

protected:
    // Binds the handlers to the controls; runs once, right after they are made.
    virtual void ConnectMessageMap();
    // The base initialisation; true gives the focus to the first control that takes it.
    virtual bool OnInitDialog();
    virtual void OnOK();      // Enter outside a push button, a button IDOK
    virtual void OnCancel();  // Escape, the close box, Alt+F4, a button IDCANCEL
    // Runs once while the window still exists, on every road that ends the dialog.
    virtual void OnDestroy();
    // A string resource of the program; empty when it has none by that id.
    virtual std::string LoadString(int id) const;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

public:
    // The one place every road out of the dialog passes (Qt's own ways of closing included).
    void done(int result) override;

private:
    QWidget* CreateControl(const CDialogItem& item, const CDialogUnits& units);
    // Centres the window's frame over its owner's frame (over the work area while the owner
    // is hidden or minimized), kept on the screen.
    void CentreOverOwner();

    int m_nTemplateId;
    std::vector<std::pair<int, QWidget*>> m_controls;  // id and control, in template order
    QMenu* m_pSystemMenu = nullptr;                    // owned by the dialog as its child
    SScreenRect m_placementDisplay;                    // the display PlaceFrame kept to
    QPoint m_placedCorner;                             // the frame corner PlaceFrame chose
    bool m_bPlacementPending = false;                  // until the frame is known
    bool m_bCreated = false;
    bool m_bEnded = false;
};
