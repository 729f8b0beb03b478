# Two shared precompiled headers: one for targets on Qt Core alone, one for Qt Widgets targets.
# Every target reuses one of them, so each is compiled once per build instead of once per target.

set(AURILO_PCH_CORE
  <algorithm> <array> <functional> <map> <memory> <optional> <set> <string> <vector>
  <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash>
  <QtCore/QList> <QtCore/QMap> <QtCore/QObject> <QtCore/QPointer> <QtCore/QString>
  <QtCore/QStringList> <QtCore/QVariant> <QtCore/QtGlobal>)
set(AURILO_PCH_WIDGETS ${AURILO_PCH_CORE}
  <QtGui/QKeyEvent> <QtGui/QPainter> <QtWidgets/QApplication> <QtWidgets/QCheckBox>
  <QtWidgets/QDialog> <QtWidgets/QGroupBox> <QtWidgets/QLabel> <QtWidgets/QLayout>
  <QtWidgets/QMdiArea> <QtWidgets/QMdiSubWindow> <QtWidgets/QMenu> <QtWidgets/QPushButton>
  <QtWidgets/QRadioButton> <QtWidgets/QWidget>)

set(pch_source ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
add_library(aurilo_pch_core OBJECT ${pch_source})
target_link_libraries(aurilo_pch_core PRIVATE Qt6::Core)
target_precompile_headers(aurilo_pch_core PRIVATE ${AURILO_PCH_CORE})
add_library(aurilo_pch_widgets OBJECT ${pch_source})
target_link_libraries(aurilo_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(aurilo_pch_widgets PRIVATE ${AURILO_PCH_WIDGETS})

# The targets a target links, directly or through others, into the variable named by out.
function(aurilo_link_closure target out)
  set(seen ${${out}})
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${property})
    foreach(link IN LISTS links)
      if(TARGET ${link} AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        aurilo_link_closure(${link} seen)
      endif()
    endforeach()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# All C++ targets defined under a folder, into the variable named by out.
function(aurilo_targets_under folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subfolders)
    aurilo_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every Qt target of the project the shared header matching what it links.
function(aurilo_use_precompiled_headers)
  aurilo_targets_under(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$" OR target MATCHES "^aurilo_pch_")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
      continue()
    endif()
    # System libraries found through pkg-config bring macros that the shared headers were not
    # compiled with; the compiler would refuse them anyway.
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct MATCHES "PkgConfig::")
      continue()
    endif()
    set(closure)
    aurilo_link_closure(${target} closure)
    if(Qt6::Widgets IN_LIST closure)
      target_precompile_headers(${target} REUSE_FROM aurilo_pch_widgets)
    elseif(Qt6::Core IN_LIST closure)
      target_precompile_headers(${target} REUSE_FROM aurilo_pch_core)
    endif()
  endforeach()
endfunction()
