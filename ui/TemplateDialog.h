#pragma once

#include <QDialog>
#include <utility>
#include <vector>

struct CDialogItem;
class CDialogUnits;
class QCloseEvent;
class QKeyEvent;

// A dialog built from a template of res/, kept to the old dialog manager's rules: controls
// made in template order (the tab order) at their dialog-unit rectangles, Enter and Escape,
// F1 for help, and one place that every road out of the dialog passes exactly once.
// Create fails, building nothing, when the program has no template by that id.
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

protected:
    // Binds the handlers to the controls; runs once, right after they are made.
    virtual void ConnectMessageMap();
    // The base initialisation; true gives the focus to the first control that takes it.
    virtual bool OnInitDialog();
    virtual void OnOK();      // Enter outside a push button, a button IDOK
    virtual void OnCancel();  // Escape, the close box, Alt+F4, a button IDCANCEL
    // Runs once while the window still exists, on every road that ends the dialog.
    virtual void OnDestroy();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // The one place every road out of the dialog passes (Qt's own ways of closing included).
    void done(int result) override;

private:
    QWidget* CreateControl(const CDialogItem& item, const CDialogUnits& units);

    int m_nTemplateId;
    std::vector<std::pair<int, QWidget*>> m_controls;  // id and control, in template order
    bool m_bCreated = false;
    bool m_bEnded = false;
};
