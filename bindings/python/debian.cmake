# The Debian package python3-velk, made beside velk by the same build (cmake --workflow --preset
# deb): the install component "python" is its contents, every other file stays velk's.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified python)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME velk)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-velk)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# An extension module is built for one version of Python.
math(EXPR velk_python_next "${VELK_PYTHON_MINOR} + 1")
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= 3.${VELK_PYTHON_MINOR}~), python3 (<< 3.${velk_python_next})")
set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-dask, python3-distributed")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION "This is velk for Python 3. The package velk runs velk's own engine:
pattern tables compiled once and shared by threads; conversions of str and
bytes, of files with every guarantee of the velk command, and of streams;
velkcheck's trace and check as data; many files on every core, and on a Dask
cluster (velk.dask); and the command line python3 -m velk.")
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/python3-velk/postinst
    ${PROJECT_SOURCE_DIR}/packaging/python3-velk/prerm)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/python3-velk COMPONENT python EXCLUDE_FROM_ALL)
