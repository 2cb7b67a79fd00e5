#pragma once

#include <QIcon>
#include <memory>
#include <string>
#include <vector>

#include "TemplateDialog.h"
#include "batch/BatchRun.h"

class QDragEnterEvent;
class QDropEvent;
class QListWidget;
class QMimeData;
class QShowEvent;

// The main window: the file list with its paths, the password boxes, the options and Run.
// Keeps list box entry i and path i paired at every moment; none of its commands can fail
// (a run reports its own failures in message boxes).
class CFileCipherDlg : public CTemplateDialog, public CBatchHost {
    Q_OBJECT

public:
    explicit CFileCipherDlg(QWidget* parent = nullptr);
    ~CFileCipherDlg() override;

    // The enabling rule applied to Run and Remove file, from what the controls hold now.
    void UpdateControls() override;

    // Handlers, in the order of the message map.
    void OnDropFiles(const QMimeData& drop);
    void OnExit();
    void OnAddFiles();
    void OnRun();
    void OnRemoveFile();
    // The window menu's commands: the About command (its low four bits ignored) opens the
    // About box; every other command is the window's default handling.
    void OnSysCommand(unsigned nID) override;

    // What a run needs of the window.
    std::string PasswordText() const override;
    std::string VerifyText() const override;
    bool AskOverwrite() const override;
    bool DeleteSources() const override;
    std::size_t EntryCount() const override;
    std::string PathAt(std::size_t index) const override;
    void RemoveEntries(const std::vector<std::size_t>& ascending) override;
    void ShowError(const std::string& text, const std::string& reason) override;
    bool ConfirmOverwrite(const std::string& output) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // Appends path (bytes, as given) to both lists: its display name to the list box.
    void AppendPath(const std::string& path);

protected:
    void ConnectMessageMap() override;
    bool OnInitDialog() override;
    // Saves the position (unless minimized or unknown) and both option states.
    void OnDestroy() override;

    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::string EditText(int id) const;
    bool IsChecked(int id) const;
    int CurSel() const;  // the selected entry, -1 for none
    void SetCurSel(int index);

public:
    QIcon m_hIcon;                                         // the program icon IDR_MAINFRAME
    QListWidget* m_fileList = nullptr;                     // the list box, set at initialisation
    std::unique_ptr<std::vector<std::string>> m_pathList;  // full paths, paired by index
};
