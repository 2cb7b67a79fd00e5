#pragma once

#include <QDialog>
#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "WindowPlacement.h"
#include "batch/BatchRun.h"

namespace Ui {
class CFileCipherDlg;
}
class CRunHost;
class QDragEnterEvent;
class QDropEvent;
class QListWidget;
class QMenu;
class QMimeData;
class QShortcut;

// The main window: the file list with its paths, the password boxes, the options and Run.
// Keeps list entry i and path i paired at every moment; none of its commands can fail (a run
// reports its own failures in message boxes). However it ends, it saves the settings once.
class CFileCipherDlg : public QDialog, public CBatchHost {
    Q_OBJECT

public:
    explicit CFileCipherDlg(QWidget* parent = nullptr);
    ~CFileCipherDlg() override;

    // The enabling rule applied to Run and Remove file, from what the controls hold now.
    void UpdateControls() override;
    // Appends path (bytes, as given) to both lists, as a drop does: its display name to the
    // list, the path to the path list.
    void AppendPath(const std::string& path);

    void OnDropFiles(const QMimeData& drop);
    void OnExit();
    void OnAddFiles();
    // Runs the list on a worker thread; the window repaints meanwhile and takes no input. A run
    // that lasts longer than about half a second shows a progress window with Cancel.
    void OnRun();
    void OnRemoveFile();
    // The window menu's About entry: the About box, modal over this window.
    void OnAbout();

    // What a run needs of the window.
    std::string PasswordText() const override;
    std::string VerifyText() const override;
    bool AskOverwrite() const override;
    bool DeleteSources() const override;
    bool StrongEncryption() const override;
    std::size_t EntryCount() const override;
    std::string PathAt(std::size_t index) const override;
    void RemoveEntries(const std::vector<std::size_t>& ascending) override;
    void ShowError(const std::string& text, const std::string& reason) override;
    bool ConfirmOverwrite(const std::string& output) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // Every road out of the window passes here (Enter, Escape, the close box, Exit). During a
    // run it cancels the run, and the window ends once the run has.
    void done(int result) override;

protected:
    // Runs once, while the window still exists: saves the position (unless minimized or not
    // known) and both option states.
    virtual void OnDestroy();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMenu* MakeWindowMenu();
    // Moves the frame's top-left corner to (x, y), kept on the screen that holds that point.
    void PlaceFrame(int x, int y);
    int CurSel() const;  // the selected entry, -1 for none
    void SetCurSel(int index);

    std::unique_ptr<Ui::CFileCipherDlg> m_ui;
    QListWidget* m_fileList;              // the list of display names, the form's
    std::vector<std::string> m_pathList;  // full paths, paired with m_fileList by index
    QMenu* m_windowMenu;                  // owned by the window as its child
    QShortcut* m_help;                    // F1
    CRunHost* m_pRun = nullptr;           // the run going on, null between runs
    bool m_bEndAfterRun = false;          // the window was closed during the run
    int m_nEndResult = Rejected;

    // Until the window manager has framed the window its frame's size is not known; then
    // the frame is kept on m_placementDisplay from the corner it was given.
    SScreenRect m_placementDisplay;
    QPoint m_placedCorner;
    bool m_bPlacementPending = false;
    bool m_bEnded = false;
};
