#!/usr/bin/python3
"""Writes a compound file whose summary-information stream libgsf makes.

Usage: write_summary_with_gsf.py <file>. The properties are fixed: title
"Last Will of Jane", creator "Jane Doe", keywords "will, estate" and a page
count of 3 (libgsf adds the code page 1252). libgsf is called through ctypes,
since its introspection bindings lose the values they are given.
"""
import ctypes, sys
gsf = ctypes.CDLL('libgsf-1.so.114')
glib = ctypes.CDLL('libglib-2.0.so.0')
gobj = ctypes.CDLL('libgobject-2.0.so.0')
vp = ctypes.c_void_p
for f, res in [('gsf_doc_meta_data_new', vp), ('gsf_output_stdio_new', vp), ('gsf_outfile_msole_new', vp),
               ('gsf_outfile_new_child', vp), ('gsf_doc_meta_data_write_to_msole', ctypes.c_int),
               ('gsf_output_close', ctypes.c_int)]:
    getattr(gsf, f).restype = res
glib.g_malloc0.restype = vp
glib.g_strdup.restype = vp
gobj.g_value_init.restype = vp
gsf.gsf_doc_meta_data_insert.argtypes = [vp, vp, vp]
gsf.gsf_output_stdio_new.argtypes = [ctypes.c_char_p, vp]
gsf.gsf_outfile_msole_new.argtypes = [vp]
gsf.gsf_outfile_new_child.argtypes = [vp, ctypes.c_char_p, ctypes.c_int]
gsf.gsf_doc_meta_data_write_to_msole.argtypes = [vp, vp, ctypes.c_int]
gsf.gsf_output_close.argtypes = [vp]
gobj.g_value_init.argtypes = [vp, ctypes.c_size_t]
gobj.g_value_set_string.argtypes = [vp, ctypes.c_char_p]
gobj.g_value_set_int.argtypes = [vp, ctypes.c_int]
glib.g_malloc0.argtypes = [ctypes.c_size_t]
glib.g_strdup.argtypes = [ctypes.c_char_p]
G_TYPE_INT, G_TYPE_STRING = 6 << 2, 16 << 2
meta = gsf.gsf_doc_meta_data_new()
def put(name, value):
    v = glib.g_malloc0(24)
    if isinstance(value, int):
        gobj.g_value_init(v, G_TYPE_INT); gobj.g_value_set_int(v, value)
    else:
        gobj.g_value_init(v, G_TYPE_STRING); gobj.g_value_set_string(v, value.encode('cp1252'))
    gsf.gsf_doc_meta_data_insert(meta, glib.g_strdup(name.encode()), v)
put('dc:title', 'Last Will of Jane')
put('dc:creator', 'Jane Doe')
put('dc:keywords', 'will, estate')
put('gsf:page-count', 3)
out = gsf.gsf_output_stdio_new(sys.argv[1].encode(), None)
ole = gsf.gsf_outfile_msole_new(out)
child = gsf.gsf_outfile_new_child(ole, b'\x05SummaryInformation', 0)
ok = gsf.gsf_doc_meta_data_write_to_msole(meta, child, 0)
gsf.gsf_output_close(child)
gsf.gsf_output_close(ole)
sys.exit(0 if ok else 1)
