#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ListedFiles.h"
#include "RunEndText.h"
#include "WindowPlacement.h"
#include "batch/BatchRun.h"

namespace Ui {
class CFileCipherDlg;
}
class CRunController;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMimeData;

// The main window: the file list with its paths, the password boxes, the options and Run.
// Keeps list entry i and path i paired at every moment; none of its commands can fail (a run
// reports its own failures in message boxes). However it ends, it saves the settings once.
class CFileCipherDlg : public QDialog, public CBatchHost {
    Q_OBJECT

public:
    explicit CFileCipherDlg(QWidget* parent = nullptr);
    ~CFileCipherDlg() override;

    // The enabling rule applied to Run, Remove file and the list's menu, from what the
    // controls hold now, with the line under the password boxes that says why Run is off.
    void UpdateControls();
    // Appends each path (bytes, as given) whose file is not listed yet to both lists, as a drop
    // does: its display name to the list, the path to the path list. Two paths of one file
    // (through "./", "//" or a linked folder) are one entry, the first one given.
    void AppendPaths(const std::vector<std::string>& paths);
    void AppendPath(const std::string& path) { AppendPaths({path}); }
    // The files the program was started with (its command line, a file manager's menu):
    // listed as AppendPaths lists them, and with any listed the password box takes the focus,
    // since the password is all that is left to give.
    void ListStartFiles(const std::vector<std::string>& paths);

    void OnDropFiles(const QMimeData& drop);
    void OnExit();
    void OnAddFiles();
    // Starts a run of the list on a worker thread and returns at once; RunFinished tells when
    // it has ended. Meanwhile the window takes no input, and a run that lasts longer than
    // about half a second shows a progress window with Cancel.
    void OnRun();
    bool IsRunning() const { return m_pRun != nullptr; }
    // A run that lasts longer than this (10 s) and ends while the window is not the active
    // one is told to the desktop as well; tests shorten it.
    void SetDesktopNoticeAfter(long long ms) { m_nDesktopNoticeAfterMs = ms; }
    // Removes every selected entry; the entry after the last removed one is then selected.
    void OnRemoveFile();
    void OnClearList();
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

    // Every road out of the window passes here (Enter, Escape, the close box, Exit). The first
    // saves the position, the size (unless minimized or not known) and both option states.
    // During a run it cancels the run, and the window ends once the run has.
    void done(int result) override;

signals:
    // A run has ended and the window takes input again.
    void RunFinished();

protected:
    bool event(QEvent* event) override;
    // The list's tooltips: the full path in lines that fit the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMenu* MakeWindowMenu();
    void MakeListActions();
    static void AddShowAction(QLineEdit& box);
    // Moves the frame's top-left corner to (x, y), kept on the screen that holds that point.
    void PlaceFrame(int x, int y);
    void SaveWindowSettings();
    void OnRunFinished();
    // The run has seen Cancel and only tidies up: the window takes input again, but nothing
    // can leave the list until the run has ended (it removes the entries it processed).
    void OnRunStopped();
    void GiveInputBack();
    // Something the user sees changed: the last run's summary gives way to the rule's line.
    void OnChange();
    std::vector<std::size_t> SelectedRows() const;
    // Removes the entries at ascending from both lists; the kept selected ones stay selected.
    void RemoveRows(const std::vector<std::size_t>& ascending);
    QListWidgetItem* MakeEntry(const std::string& path) const;
    // Display names, with the folder where two are the same, for the whole list.
    void RefreshTitles();

    std::unique_ptr<Ui::CFileCipherDlg> m_ui;
    QListWidget* m_fileList;              // the list of display names, the form's
    std::vector<std::string> m_pathList;  // full paths, paired with m_fileList by index
    CListedFiles m_listed;                // the files of m_pathList
    std::unordered_map<std::string, std::size_t> m_titleCount;  // entries per display name
    QIcon m_encryptIcon;
    QIcon m_decryptIcon;
    QMenu* m_windowMenu;  // owned by the window as its child
    QAction* m_removeAction;
    QAction* m_selectAllAction;
    QAction* m_clearAction;

    std::unique_ptr<CRunController> m_pRun;  // the run going on, null between runs
    QPointer<QWidget> m_focusBeforeRun;
    bool m_bEndAfterRun = false;  // the window was closed during the run
    int m_nEndResult = Rejected;
    SRunTally m_runTally;  // what the run going on did
    QElapsedTimer m_runClock;
    bool m_bInputGivenBack = false;  // the run going on has given the window back
    long long m_nDesktopNoticeAfterMs = 10000;
    QString m_summary;  // what the last run did, until the next change

    // Until the window manager has framed the window its frame's size is not known; then
    // the frame is kept on m_placementDisplay from the corner it was given.
    SScreenRect m_placementDisplay;
    QPoint m_placedCorner;
    bool m_bPlacementPending = false;
    bool m_bEnded = false;
};
