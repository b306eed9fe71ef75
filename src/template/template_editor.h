// The template page's editor of a working copy of one template: a tree of
// the template's tracks, curves and areas, a property grid with the page of
// the element last activated in the tree, and six buttons that add and
// remove tracks, curves and areas. It never writes to the project: the
// page's Save takes the working copy back. A change listener hears of every
// change of the working copy (the page's preview draws it again).
#pragma once

#include <functional>
#include <vector>

#include <wx/panel.h>
#include <wx/treebase.h>

#include "common/reporter.h"
#include "project/designated_dataset.h"
#include "template/plot_template.h"

class wxCommandEvent;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxTreeCtrl;
class wxTreeEvent;
class AreaPickerDialog;
class CurveFamilies;
class CurvePickerDialog;
class TrackPickerDialog;

class TemplateEditor : public wxPanel {
public:
    explicit TemplateEditor(wxWindow* parent);

    // Replaces the working copy, rebuilds the tree and clears the property
    // page, which showed an element of the template it replaces.
    void SetEditedTemplate(const PlotTemplate& plotTemplate);
    PlotTemplate GetEditedTemplate() const { return working_; }
    // The dataset whose columns a curve's name and the depth axis offer in
    // their drop-down, beside the names of the curve families; any other
    // text can still be typed. Read each time a page is shown.
    void SetDataset(const DesignatedDataset& dataset) { dataset_ = dataset; }
    const DesignatedDataset& GetDataset() const { return dataset_; }
    // The families named in those drop-downs (none by default). They must
    // outlive the editor.
    void SetCurveFamilies(const CurveFamilies& families) { families_ = &families; }
    // Told after every change of the working copy: a property written back,
    // an element added or removed, another template set.
    void SetChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }

private:
    enum class PageKind { None, General, Track, Curve, Area };
    // A tree item and the positions of the element it shows.
    struct ItemPlace {
        wxTreeItemId item;
        int track;
        int index; // curve or area within the track; -1 for a track
    };

    void BuildLayout();
    void RebuildTree();
    void OnItemActivated(wxTreeEvent& event);
    void OnPropertyChanged(wxPropertyGridEvent& event);
    void OnAddTrack(wxCommandEvent& event);
    void OnAddCurve(wxCommandEvent& event);
    void OnAddArea(wxCommandEvent& event);
    void OnRemoveTrack(wxCommandEvent& event);
    void OnRemoveCurve(wxCommandEvent& event);
    void OnRemoveArea(wxCommandEvent& event);

    // Shows the page of an element and remembers where it is.
    void ShowPage(PageKind kind, int track, int index);
    // Empties the property grid and forgets the page's element.
    void ClearPage();
    // Visits the fields of the page's element with `visitor`; false when
    // there is no page or its element no longer exists.
    template <typename Visitor>
    bool VisitPage(Visitor& visitor);
    // The track the user picks; -1 after a cancel, no choice, or no track
    // (then `noTrackMessage` has been shown).
    int AskForTrack(const wxString& noTrackMessage);
    // The track and element the user picks in `picker`, or false after a
    // cancel or a missing choice (told with "Please spesify ... <noun>!").
    bool AskForElement(CurvePickerDialog* picker, const wxString& noun, int& track, int& index);
    void ShowMessage(Severity severity, const wxString& text);
    void TellChanged();
    // The names a column name offers: the dataset's columns, then the
    // families; and those an area's side offers: the track's curves, then
    // the track's edges.
    std::vector<wxString> ColumnChoices() const;
    std::vector<wxString> CurveChoices() const;
    // Asks for a track and lets `add` append to it.
    void AddToTrack(const std::function<void(TemplateTrack&)>& add);
    // Asks for a track and one of its curves or areas with `picker`, and
    // removes it from `list`.
    template <typename Element>
    void RemoveFromTrack(CurvePickerDialog* picker, const wxString& noun, PageKind kind,
                         std::vector<Element> TemplateTrack::*list);

    PlotTemplate working_;
    DesignatedDataset dataset_;
    const CurveFamilies* families_ = nullptr;
    std::function<void()> changeListener_;
    PageKind pageKind_ = PageKind::None;
    int pageTrack_ = -1;
    int pageIndex_ = -1; // the page's curve or area within its track
    std::vector<ItemPlace> trackItems_;
    std::vector<ItemPlace> curveItems_;
    std::vector<ItemPlace> areaItems_;

    wxTreeCtrl* tree_ = nullptr;
    wxPropertyGrid* grid_ = nullptr; // wxPropertyGrid
    TrackPickerDialog* trackPicker_ = nullptr;
    CurvePickerDialog* curvePicker_ = nullptr;
    AreaPickerDialog* areaPicker_ = nullptr;
};
