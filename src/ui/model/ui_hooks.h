// The services of later subsystems and windows that the main window's rules call: the gallery's
// previews, the accessory window, the output's lists and exports and the toolbar's windows. The layer
// that offers one installs it at start-up; until then the least stand-in below answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/sys.h"
#include "catalogue/catalogue_rows.h"
#include "elements/core/article_list.h"
#include "elements/core/fennor_schrank.h"
#include "mesh/core/mesh_data.h"
#include "platform/drawing/canvas.h"
#include "storage/element_ref.h"

namespace kv {

// A preview stand-in: the mesh cleared and made a box of the sizes in mm, in the colour's picture.
void PreviewStandInBox(TMeshData2& mesh, std::int32_t breite, std::int32_t hoehe, std::int32_t tiefe,
                       std::uint8_t farbe);

// The stand-in of SaveScreenJpeg: one log line naming the stem.
void SaveScreenJpegStandIn(const platform::RgbPicture& picture, const std::string& nameStem,
                           std::int32_t width, std::int32_t firstNumber, std::int32_t height);

struct UiHookTable {
    // Writes the three lines into the text box under gallery place n (1..14). Stand-in: no window.
    std::function<void(std::int32_t n, const std::string& line1, const std::string& line2,
                       const std::string& line3)>
        SetArticleMemo = [](std::int32_t, const std::string&, const std::string&, const std::string&) {};
    // The gallery scroll bar after a refill: its range, its position kept within it, the page shown and
    // a frame asked for. Stand-in: no window.
    std::function<void()> SBArticleAuswahlChange = [] {};

    // ---- Gallery previews (doors shown and closed): each builder clears the mesh first. Until the
    // series' builder is installed, its stand-in makes the box of the row's sizes. ----
    std::function<void(TMeshData2& mesh, const TTesk3DataEntry& row)> BuildTesk3ArticlePreviewMesh =
        [](TMeshData2& mesh, const TTesk3DataEntry& row) {
            PreviewStandInBox(mesh, row.BreiteN() * 10, row.HoeheN() * 10, row.TiefeN() * 10,
                              row.Aussenfarbe());
        };
    std::function<void(TMeshData2& mesh, const TOlvenaDataEntry& row)> BuildOlvenaPreviewMesh =
        [](TMeshData2& mesh, const TOlvenaDataEntry& row) {
            PreviewStandInBox(mesh, row.BreiteN() * 10, row.HoeheN() * 10, row.TiefeN() * 10,
                              row.Aussenfarbe());
        };
    std::function<void(TMeshData2& mesh, const TTolva2DataEntry& row)> BuildTolva2PreviewMesh =
        [](TMeshData2& mesh, const TTolva2DataEntry& row) {
            PreviewStandInBox(mesh, row.BreiteN() * 10, row.HoeheN() * 10, row.TiefeN() * 10,
                              row.Aussenfarbe());
        };
    // The general table's rows of the Palvo family, of most series, and of the Fennor series with the
    // entry's option block.
    std::function<void(TMeshData2& mesh, const TDataElementArrayEntry& row)> BuildPalvoPreviewMesh =
        [](TMeshData2& mesh, const TDataElementArrayEntry& row) {
            PreviewStandInBox(mesh, row.Breite(), row.Hoehe(), row.Tiefe(), row.Aussenfarbe());
        };
    std::function<void(TMeshData2& mesh, const TDataElementArrayEntry& row)> BuildPreviewElementMesh =
        [](TMeshData2& mesh, const TDataElementArrayEntry& row) {
            PreviewStandInBox(mesh, row.Breite(), row.Hoehe(), row.Tiefe(), row.Aussenfarbe());
        };
    std::function<void(TMeshData2& mesh, const TFennorElementSchrank& optionen,
                       const TDataElementArrayEntry& row)>
        BuildPreviewFennorMesh =
            [](TMeshData2& mesh, const TFennorElementSchrank&, const TDataElementArrayEntry& row) {
                PreviewStandInBox(mesh, row.Breite(), row.Hoehe(), row.Tiefe(), row.Aussenfarbe());
            };
    // The 2D window's pictures for the text plan window: the floor plan and the cornice plan of the
    // current slot as JPEG under the name. Stand-ins: no pictures are written.
    std::function<void(const std::string& file)> ExportGrundriss = [](const std::string&) {};
    std::function<void(const std::string& file)> ExportKranz = [](const std::string&) {};
    // Shows the room form modally. Stand-in: returns at once, as if cancelled.
    std::function<void()> ShowRoomForm = [] {};
    // Shows the accessory window modally for SelectedElement (the caller set it and took the undo
    // snapshot); closing it applies its rows. Stand-in: returns at once.
    std::function<void()> ShowZubehoerWindow = [] {};
    // Shows the lamp positions dialog of the current plan slot modally. Stand-in: returns at once.
    std::function<void()> ShowLampenPosDialog = [] {};
    // The sliding-door assistant's windows: the wall choice shown modally; the dimensions step shown
    // without waiting, and closed; the placement step shown modally, and closed (from inside its own
    // handlers). Stand-ins: no windows, each returns at once.
    std::function<void()> ShowSchiebetuerenWandwahl = [] {};
    std::function<void()> ShowSchiebetuerenAbmessungen = [] {};
    std::function<void()> CloseSchiebetuerenAbmessungen = [] {};
    std::function<void()> ShowSchiebetuerenAssistent = [] {};
    std::function<void()> CloseSchiebetuerenAssistent = [] {};
    // Saves width x height pixels of the picture as JPEG (quality 50) under the stem and the first number
    // from `firstNumber` whose file does not exist, + ".jpg". Stand-in: a log line, no file.
    std::function<void(const platform::RgbPicture& picture, const std::string& nameStem, std::int32_t width,
                       std::int32_t firstNumber, std::int32_t height)>
        SaveScreenJpeg = SaveScreenJpegStandIn;
    // The article list window shown modally; printing and the export only for a plan without chain
    // errors. Stand-in: returns at once, as if closed.
    std::function<void(bool planWithoutErrors)> ShowArticleList = [](bool) {};
    // The customer window shown modally. Stand-in: returns at once.
    std::function<void()> ShowCustomerWindow = [] {};
    // Prints the 3D view from the scene picture of the frame just drawn, turned to fill the page when
    // full. Stand-in: nothing is printed.
    std::function<void(bool full, const platform::RgbPicture& picture)> PrintView3D =
        [](bool, const platform::RgbPicture&) {};
    // The 2D window shown modally in measuring mode, its print button enabled only for a plan without
    // chain errors. Stand-in: returns at once, as if closed.
    std::function<void(bool printEnabled)> Show2DWindow = [](bool) {};
    // Shows the text plan window without waiting. Stand-in: no window.
    std::function<void()> ShowTextPlanWindow = [] {};
    // The main window's camera preset 3 (rc3Click), for the text plan's fresh room. Stand-in: no camera.
    std::function<void()> rc3Click = [] {};
    // After a new plan, an open or a room button: the free camera, when it stands outside the room now on
    // screen, goes where the camera position button that is down puts it. Stand-in: no camera.
    std::function<void()> CameraIntoRoom = [] {};
    // The output layer's article list for the text plan window's export: the current plan slot's list
    // built and priced (true when it holds a line), and the list written as a text file through
    // ReplaceFile (false when it could not be written, with the file and the system's reason in error).
    // Stand-ins: an empty list, nothing written.
    std::function<bool(TArticleList& list, TArticleList_FlagSet flag)> KojeFillArticleList =
        [](TArticleList& list, TArticleList_FlagSet) {
            list.count = 0;
            return false;
        };
    std::function<bool(const std::string& file, const TArticleList& list, std::string* error)>
        ArticleListExportText = [](const std::string&, const TArticleList&, std::string*) { return true; };
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   app/program_main.cpp: CameraIntoRoom, CloseSchiebetuerenAbmessungen, CloseSchiebetuerenAssistent,
//       ShowLampenPosDialog, ShowRoomForm, ShowSchiebetuerenAbmessungen, ShowSchiebetuerenAssistent,
//       ShowSchiebetuerenWandwahl, ShowTextPlanWindow, ShowZubehoerWindow, rc3Click
//   app/subsystems.cpp: ArticleListExportText, BuildOlvenaPreviewMesh, BuildPalvoPreviewMesh,
//       BuildPreviewElementMesh, BuildPreviewFennorMesh, BuildTesk3ArticlePreviewMesh,
//       BuildTolva2PreviewMesh, ExportGrundriss, ExportKranz, KojeFillArticleList
//   output/windows/form2d_window.cpp: ExportGrundriss, ExportKranz, Show2DWindow
//   output/windows/printed_pages.cpp: PrintView3D, SaveScreenJpeg, ShowArticleList, ShowCustomerWindow
//   ui/panels/series_controller.cpp: SBArticleAuswahlChange, SetArticleMemo
// (end of the installs)

// The hooks in force.
UiHookTable& UiHooks();
// Puts every hook back to its stand-in.
void ResetUiHooks();

}  // namespace kv
