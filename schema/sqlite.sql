CREATE TABLE "vade" (
  "nono" INTEGER DEFAULT 0 NOT NULL,
  "nfam" INTEGER DEFAULT 0,
  "nfil" TEXT DEFAULT '',
  "tn" TEXT DEFAULT '',
  "his" INTEGER DEFAULT 0,
  "datt0" TEXT DEFAULT '',
  "datizm0" TEXT DEFAULT '',
  "polizm" TEXT DEFAULT '',
  "user1" TEXT DEFAULT '',
  "levv" TEXT DEFAULT '',
  "zap" INTEGER DEFAULT 0,
  "vibex" INTEGER DEFAULT 0,
  "pornom" INTEGER DEFAULT 0,
  "kl2" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "kl1" NUMERIC DEFAULT 0,
  "kf" NUMERIC DEFAULT 0,
  "org" NUMERIC DEFAULT 0,
  "kodgrafik" NUMERIC DEFAULT 0,
  "family" TEXT DEFAULT '',
  "name" TEXT DEFAULT '',
  "name1" TEXT DEFAULT '',
  "dfam" TEXT DEFAULT '',
  "pol" TEXT DEFAULT '',
  "rpad" TEXT DEFAULT '',
  "dpad" TEXT DEFAULT '',
  "vpadeg" TEXT DEFAULT '',
  "tpadeg" TEXT DEFAULT '',
  "predfio" TEXT DEFAULT '',
  "spod" TEXT DEFAULT '',
  "nspod" TEXT DEFAULT '',
  "rodot" TEXT DEFAULT '',
  "dodot" TEXT DEFAULT '',
  "vinotd" TEXT DEFAULT '',
  "tvorotd" TEXT DEFAULT '',
  "predotd" TEXT DEFAULT '',
  "doltru" TEXT DEFAULT '',
  "ndoltru" TEXT DEFAULT '',
  "roddolsh" TEXT DEFAULT '',
  "datdolsh" TEXT DEFAULT '',
  "vindolsh" TEXT DEFAULT '',
  "tvordolsh" TEXT DEFAULT '',
  "preddolsh" TEXT DEFAULT '',
  "nacho" INTEGER DEFAULT 0,
  "tmrtru" TEXT DEFAULT '',
  "merab" TEXT DEFAULT '',
  "kvalikat" TEXT DEFAULT '',
  "dattru0" TEXT DEFAULT '',
  "dztk0" TEXT DEFAULT '',
  "ndtru" TEXT DEFAULT '',
  "sdtru0" TEXT DEFAULT '',
  "nprtru" TEXT DEFAULT '',
  "dapri0" TEXT DEFAULT '',
  "hara" TEXT DEFAULT '',
  "reshim" TEXT DEFAULT '',
  "prodol" TEXT DEFAULT '',
  "ispit" INTEGER DEFAULT 0,
  "osnov" TEXT DEFAULT '',
  "razr" TEXT DEFAULT '',
  "dlitop" TEXT DEFAULT '',
  "buka" TEXT DEFAULT '',
  "usltrud" TEXT DEFAULT '',
  "objaz" TEXT DEFAULT '',
  "prof" TEXT DEFAULT '',
  "perdol" TEXT DEFAULT '',
  "perot" TEXT DEFAULT '',
  "perokl" NUMERIC DEFAULT 0,
  "pernad" NUMERIC DEFAULT 0,
  "oklnach" INTEGER DEFAULT 0,
  "okl" NUMERIC DEFAULT 0,
  "dokl" NUMERIC DEFAULT 0,
  "stv" TEXT DEFAULT '',
  "nadpro" NUMERIC DEFAULT 0,
  "nadrub" NUMERIC DEFAULT 0,
  "nadpro1" NUMERIC DEFAULT 0,
  "nadpro2" NUMERIC DEFAULT 0,
  "upr" NUMERIC DEFAULT 0,
  "npnd" NUMERIC DEFAULT 0,
  "chepriz" NUMERIC DEFAULT 0,
  "nadrub1" NUMERIC DEFAULT 0,
  "nadrub2" NUMERIC DEFAULT 0,
  "kat" NUMERIC DEFAULT 0,
  "dpnd" NUMERIC DEFAULT 0,
  "chepridol" NUMERIC DEFAULT 0,
  "itogo" NUMERIC DEFAULT 0,
  "ktu" NUMERIC DEFAULT 0,
  "duvol0" TEXT DEFAULT '',
  "kluvol" INTEGER DEFAULT 0,
  "dapruv0" TEXT DEFAULT '',
  "npruvol" TEXT DEFAULT '',
  "osuvol" TEXT DEFAULT '',
  "osuvol1" TEXT DEFAULT '',
  "nosuvol" TEXT DEFAULT '',
  "staob" TEXT DEFAULT '',
  "stamsm" TEXT DEFAULT '',
  "stanep" TEXT DEFAULT '',
  "ifin" TEXT DEFAULT '',
  "nprz" TEXT DEFAULT '',
  "stg10" TEXT DEFAULT '',
  "stg0" TEXT DEFAULT '',
  "stg20" TEXT DEFAULT '',
  "dattesz0" TEXT DEFAULT '',
  "koef0" NUMERIC DEFAULT 0,
  "pps" INTEGER DEFAULT 0,
  "mns" INTEGER DEFAULT 0,
  "datt10" TEXT DEFAULT '',
  "otsdat0" TEXT DEFAULT '',
  "podat0" TEXT DEFAULT '',
  "drosh0" TEXT DEFAULT '',
  "mrosh" TEXT DEFAULT '',
  "grash" TEXT DEFAULT '',
  "naz" TEXT DEFAULT '',
  "sempol" TEXT DEFAULT '',
  "nsempol" TEXT DEFAULT '',
  "inn" TEXT DEFAULT '',
  "npens" TEXT DEFAULT '',
  "medpolis" TEXT DEFAULT '',
  "tel" TEXT DEFAULT '',
  "tel1" TEXT DEFAULT '',
  "mob" TEXT DEFAULT '',
  "dtel" TEXT DEFAULT '',
  "email" TEXT DEFAULT '',
  "www" TEXT DEFAULT '',
  "kab" TEXT DEFAULT '',
  "serpas" TEXT DEFAULT '',
  "npas" TEXT DEFAULT '',
  "vorg" TEXT DEFAULT '',
  "kodp" TEXT DEFAULT '',
  "dpas0" TEXT DEFAULT '',
  "dprz0" TEXT DEFAULT '',
  "serz" TEXT DEFAULT '',
  "nzpas" TEXT DEFAULT '',
  "vorgz" TEXT DEFAULT '',
  "dzpas0" TEXT DEFAULT '',
  "srokzp0" TEXT DEFAULT '',
  "voditser" TEXT DEFAULT '',
  "voditnom" TEXT DEFAULT '',
  "voditpo0" TEXT DEFAULT '',
  "serpat" TEXT DEFAULT '',
  "nompat" TEXT DEFAULT '',
  "patsrok0" TEXT DEFAULT '',
  "datareg0" TEXT DEFAULT '',
  "regsrok0" TEXT DEFAULT '',
  "spezva" TEXT DEFAULT '',
  "predel" TEXT DEFAULT '',
  "mregind" TEXT DEFAULT '',
  "mreggor" TEXT DEFAULT '',
  "mregul" TEXT DEFAULT '',
  "mregdom" TEXT DEFAULT '',
  "mregkor" TEXT DEFAULT '',
  "mregkv" TEXT DEFAULT '',
  "nsu" TEXT DEFAULT '',
  "ssu" TEXT DEFAULT '',
  "mproind" TEXT DEFAULT '',
  "mprogor" TEXT DEFAULT '',
  "mproul" TEXT DEFAULT '',
  "mprodom" TEXT DEFAULT '',
  "mprokor" TEXT DEFAULT '',
  "mprokv" TEXT DEFAULT '',
  "tipob1" TEXT DEFAULT '',
  "tipob2" TEXT DEFAULT '',
  "naobd1" TEXT DEFAULT '',
  "naobd2" TEXT DEFAULT '',
  "sdip1" TEXT DEFAULT '',
  "sdip2" TEXT DEFAULT '',
  "ndip1" TEXT DEFAULT '',
  "ndip2" TEXT DEFAULT '',
  "namdip1" TEXT DEFAULT '',
  "namdip2" TEXT DEFAULT '',
  "spedip1" TEXT DEFAULT '',
  "spedip2" TEXT DEFAULT '',
  "kvdip1" TEXT DEFAULT '',
  "kvdip2" TEXT DEFAULT '',
  "dokdip10" TEXT DEFAULT '',
  "dokdip20" TEXT DEFAULT '',
  "nospe1" TEXT DEFAULT '',
  "nospe2" TEXT DEFAULT '',
  "nospe3" TEXT DEFAULT '',
  "namstep" TEXT DEFAULT '',
  "nstep" TEXT DEFAULT '',
  "orgstep" TEXT DEFAULT '',
  "nauch" TEXT DEFAULT '',
  "datstep0" TEXT DEFAULT '',
  "uchstep" TEXT DEFAULT '',
  "voikat" TEXT DEFAULT '',
  "voizv" TEXT DEFAULT '',
  "voisost" TEXT DEFAULT '',
  "vus" TEXT DEFAULT '',
  "voivus" TEXT DEFAULT '',
  "voigod" TEXT DEFAULT '',
  "naimkomi" TEXT DEFAULT '',
  "obuch" TEXT DEFAULT '',
  "speuch" TEXT DEFAULT '',
  "snat" TEXT DEFAULT '',
  "dopsv" TEXT DEFAULT '',
  "pdf1" TEXT DEFAULT '',
  "pdf2" TEXT DEFAULT '',
  "pdf3" TEXT DEFAULT '',
  "pdf4" TEXT DEFAULT '',
  "pdf5" TEXT DEFAULT '',
  "lastshab" TEXT DEFAULT '',
  "lastshab1" TEXT DEFAULT '',
  "lastshab2" TEXT DEFAULT '',
  "lastshab3" TEXT DEFAULT '',
  "lastshab4" TEXT DEFAULT '',
  "lastshab5" TEXT DEFAULT '',
  "lastshab6" TEXT DEFAULT '',
  "lastshab7" TEXT DEFAULT '',
  "lastshab8" TEXT DEFAULT '',
  "lastshab9" TEXT DEFAULT '',
  "lastshab80" TEXT DEFAULT '',
  "lastshabm" TEXT DEFAULT '',
  "lastfile" TEXT DEFAULT '',
  "lastfile1" TEXT DEFAULT '',
  "lastfile2" TEXT DEFAULT '',
  "lastfile3" TEXT DEFAULT '',
  "lastfile4" TEXT DEFAULT '',
  "lastfile5" TEXT DEFAULT '',
  "lastfile6" TEXT DEFAULT '',
  "lastfile7" TEXT DEFAULT '',
  "lastfile8" TEXT DEFAULT '',
  "lastfile9" TEXT DEFAULT '',
  "lastfile80" TEXT DEFAULT '',
  "lastfilem" TEXT DEFAULT '',
  "grafik" TEXT DEFAULT '',
  "doldat" TEXT DEFAULT '',
  "dolrod" TEXT DEFAULT '',
  "otdel" TEXT DEFAULT '',
  "foto1" TEXT DEFAULT '',
  "tru" TEXT DEFAULT '',
  "vkla" TEXT DEFAULT '',
  "dopus" TEXT DEFAULT '',
  "dopus1" TEXT DEFAULT '',
  CONSTRAINT "pk_vade" PRIMARY KEY ("nono")
);

CREATE TABLE "sotrdop" (
  "nfam" INTEGER DEFAULT 0 NOT NULL,
  "statuvol" TEXT DEFAULT '',
  "punkt" TEXT DEFAULT '',
  "dvodit0" TEXT DEFAULT '',
  "katvodit" TEXT DEFAULT '',
  "dzasel0" TEXT DEFAULT '',
  "vdsnat0" TEXT DEFAULT '',
  "vnam" TEXT DEFAULT '',
  "vser" TEXT DEFAULT '',
  "vnom" TEXT DEFAULT '',
  "vkem" TEXT DEFAULT '',
  "vdat0" TEXT DEFAULT '',
  "instb" TEXT DEFAULT '',
  "inspg" TEXT DEFAULT '',
  "sdati0" TEXT DEFAULT '',
  "datsmenn0" TEXT DEFAULT '',
  "sgoda" NUMERIC DEFAULT 0,
  "smenna" NUMERIC DEFAULT 0,
  "ztru" NUMERIC DEFAULT 0,
  "zpredost" NUMERIC DEFAULT 0,
  "vred" TEXT DEFAULT '',
  "ztrudat0" TEXT DEFAULT '',
  "zpredostdat0" TEXT DEFAULT '',
  "vdsved0" TEXT DEFAULT '',
  "vdsvedu0" TEXT DEFAULT '',
  "vnsved" TEXT DEFAULT '',
  "vnsvedu" TEXT DEFAULT '',
  CONSTRAINT "pk_sotrdop" PRIMARY KEY ("nfam")
);

CREATE TABLE "filesotr" (
  "nom" INTEGER DEFAULT 0 NOT NULL,
  "foto0" BLOB,
  "pdf10" BLOB,
  "pdf20" BLOB,
  "pdf30" BLOB,
  "pdf40" BLOB,
  "pdf50" BLOB,
  "instb0" BLOB,
  "inspg0" BLOB,
  CONSTRAINT "pk_filesotr" PRIMARY KEY ("nom")
);

CREATE TABLE "login" (
  "n0" INTEGER DEFAULT 0 NOT NULL,
  "userid" TEXT DEFAULT '',
  "password" TEXT DEFAULT '',
  "level" TEXT DEFAULT '',
  "opis" TEXT DEFAULT '',
  "msopen" INTEGER DEFAULT 0,
  "email" TEXT DEFAULT '',
  "email1" TEXT DEFAULT '',
  "nepok" INTEGER DEFAULT 0,
  "podp" TEXT DEFAULT '',
  "svov" INTEGER DEFAULT 0,
  "lastpodr" INTEGER DEFAULT 0,
  "lastpodr1" TEXT DEFAULT '',
  CONSTRAINT "pk_login" PRIMARY KEY ("n0")
);

CREATE TABLE "achba" (
  "nono" INTEGER DEFAULT 0 NOT NULL,
  "n0" INTEGER DEFAULT 0,
  "nn" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "prim" TEXT DEFAULT '',
  "vib" INTEGER DEFAULT 0,
  "vivi" INTEGER DEFAULT 0,
  CONSTRAINT "pk_achba" PRIMARY KEY ("nono")
);

CREATE TABLE "intsta" (
  "nn" INTEGER DEFAULT 0,
  "dat10" TEXT DEFAULT '',
  "dat20" TEXT DEFAULT '',
  "koef" NUMERIC DEFAULT 0,
  "kl" INTEGER DEFAULT 0,
  "kl1" INTEGER DEFAULT 0,
  "kl2" INTEGER DEFAULT 0,
  "kl3" INTEGER DEFAULT 0,
  "kl4" INTEGER DEFAULT 0
);

CREATE TABLE "amenfirstnames" (
  "name" TEXT DEFAULT '',
  "name1" TEXT DEFAULT '',
  "name2" TEXT DEFAULT '',
  "name3" TEXT DEFAULT '',
  "name4" TEXT DEFAULT '',
  "name5" TEXT DEFAULT '',
  "sname" TEXT DEFAULT '',
  "sname1" TEXT DEFAULT '',
  "sname2" TEXT DEFAULT '',
  "sname3" TEXT DEFAULT '',
  "sname4" TEXT DEFAULT '',
  "sname5" TEXT DEFAULT '',
  "bname" TEXT DEFAULT '',
  "bname1" TEXT DEFAULT '',
  "bname2" TEXT DEFAULT '',
  "bname3" TEXT DEFAULT '',
  "bname4" TEXT DEFAULT '',
  "bname5" TEXT DEFAULT ''
);

CREATE TABLE "chbas" (
  "nono" INTEGER DEFAULT 0 NOT NULL,
  "nn" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "fulnam" TEXT DEFAULT '',
  "gorod" TEXT DEFAULT '',
  "adres" TEXT DEFAULT '',
  "inn" TEXT DEFAULT '',
  "kpp" TEXT DEFAULT '',
  "okpo" TEXT DEFAULT '',
  "ogrn" TEXT DEFAULT '',
  "tel" TEXT DEFAULT '',
  "rs" TEXT DEFAULT '',
  "bank" TEXT DEFAULT '',
  "ks" TEXT DEFAULT '',
  "bik" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "dolrod" TEXT DEFAULT '',
  "ruk" TEXT DEFAULT '',
  "ruk1" TEXT DEFAULT '',
  "ruk2" TEXT DEFAULT '',
  "rukrod" TEXT DEFAULT '',
  "rukrod1" TEXT DEFAULT '',
  "rukrod2" TEXT DEFAULT '',
  "kadr" TEXT DEFAULT '',
  "dkadr" TEXT DEFAULT '',
  "buh" TEXT DEFAULT '',
  "prim" TEXT DEFAULT '',
  "tabn" INTEGER DEFAULT 0,
  "tabno" INTEGER DEFAULT 0,
  "nompri" INTEGER DEFAULT 0,
  "prefpri1" TEXT DEFAULT '',
  "prefpri2" TEXT DEFAULT '',
  "nompri1" INTEGER DEFAULT 0,
  "prefpri3" TEXT DEFAULT '',
  "prefpri4" TEXT DEFAULT '',
  "nomdog" INTEGER DEFAULT 0,
  "prefdog1" TEXT DEFAULT '',
  "prefdog2" TEXT DEFAULT '',
  CONSTRAINT "pk_chbas" PRIMARY KEY ("nono")
);

CREATE TABLE "chtek" (
  "nn" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "fulnam" TEXT DEFAULT '',
  "gorod" TEXT DEFAULT '',
  "adres" TEXT DEFAULT '',
  "inn" TEXT DEFAULT '',
  "kpp" TEXT DEFAULT '',
  "okpo" TEXT DEFAULT '',
  "ogrn" TEXT DEFAULT '',
  "tel" TEXT DEFAULT '',
  "rs" TEXT DEFAULT '',
  "bank" TEXT DEFAULT '',
  "ks" TEXT DEFAULT '',
  "bik" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "dolrod" TEXT DEFAULT '',
  "ruk" TEXT DEFAULT '',
  "ruk1" TEXT DEFAULT '',
  "ruk2" TEXT DEFAULT '',
  "rukrod" TEXT DEFAULT '',
  "rukrod1" TEXT DEFAULT '',
  "rukrod2" TEXT DEFAULT '',
  "kadr" TEXT DEFAULT '',
  "dkadr" TEXT DEFAULT '',
  "buh" TEXT DEFAULT '',
  "regpfr" TEXT DEFAULT '',
  "terpfr" TEXT DEFAULT '',
  "predpfr" TEXT DEFAULT '',
  "prednam" TEXT DEFAULT '',
  "predinn" TEXT DEFAULT '',
  "predkpp" TEXT DEFAULT ''
);

CREATE TABLE "nast" (
  "kl" INTEGER DEFAULT 0,
  "pernap" INTEGER DEFAULT 0,
  "kl1" INTEGER DEFAULT 0,
  "vima" INTEGER DEFAULT 0,
  "kl9" INTEGER DEFAULT 0,
  "kl4" INTEGER DEFAULT 0,
  "kl3" INTEGER DEFAULT 0,
  "kl10" INTEGER DEFAULT 0,
  "kl11" INTEGER DEFAULT 0,
  "podrosys" INTEGER DEFAULT 0,
  "lokraz" INTEGER DEFAULT 0,
  "sta" INTEGER DEFAULT 0,
  "stst" INTEGER DEFAULT 0,
  "avtopri" INTEGER DEFAULT 0,
  "kom" INTEGER DEFAULT 0,
  "pokgen" INTEGER DEFAULT 0,
  "ddt" INTEGER DEFAULT 0,
  "dadata" TEXT DEFAULT '',
  "grif" TEXT DEFAULT '',
  "svtt" INTEGER DEFAULT 0,
  "svtt98" INTEGER DEFAULT 0,
  "svttab" INTEGER DEFAULT 0,
  "milot" TEXT DEFAULT '',
  "smtp" TEXT DEFAULT '',
  "indmil" INTEGER DEFAULT 0,
  "ssl" INTEGER DEFAULT 0,
  "autent" INTEGER DEFAULT 0,
  "netpred" INTEGER DEFAULT 0,
  "avtodo" INTEGER DEFAULT 0,
  "svet" TEXT DEFAULT '',
  "star" TEXT DEFAULT '',
  "ochs" INTEGER DEFAULT 0,
  "ochs1" INTEGER DEFAULT 0,
  "otpusk" INTEGER DEFAULT 0,
  "sotras" NUMERIC DEFAULT 0
);

CREATE TABLE "opomed" (
  "kl" INTEGER DEFAULT 0,
  "za" INTEGER DEFAULT 0,
  "kl1" INTEGER DEFAULT 0,
  "za1" INTEGER DEFAULT 0,
  "kl2" INTEGER DEFAULT 0,
  "za2" INTEGER DEFAULT 0,
  "kl3" INTEGER DEFAULT 0,
  "za3" INTEGER DEFAULT 0,
  "kl4" INTEGER DEFAULT 0,
  "za4" INTEGER DEFAULT 0,
  "kl5" INTEGER DEFAULT 0,
  "za5" INTEGER DEFAULT 0,
  "kl6" INTEGER DEFAULT 0,
  "za6" INTEGER DEFAULT 0,
  "kl7" INTEGER DEFAULT 0,
  "za7" INTEGER DEFAULT 0
);

CREATE TABLE "nap" (
  "kl" INTEGER DEFAULT 0,
  "kol" INTEGER DEFAULT 0,
  "kl1" INTEGER DEFAULT 0,
  "kol1" INTEGER DEFAULT 0,
  "kl2" INTEGER DEFAULT 0,
  "kol2" INTEGER DEFAULT 0,
  "kl3" INTEGER DEFAULT 0,
  "kol3" INTEGER DEFAULT 0,
  "kl4" INTEGER DEFAULT 0,
  "kol4" INTEGER DEFAULT 0,
  "kl5" INTEGER DEFAULT 0,
  "kol5" INTEGER DEFAULT 0
);

CREATE TABLE "dnrol" (
  "mes" TEXT DEFAULT ''
);

CREATE TABLE "ldds" (
  "dd" TEXT DEFAULT ''
);

CREATE TABLE "kff" (
  "kf" INTEGER DEFAULT 0,
  "kf1" INTEGER DEFAULT 0
);

CREATE TABLE "namnad" (
  "nam1" TEXT DEFAULT ''
);

CREATE TABLE "oboz" (
  "aboz1" TEXT DEFAULT '',
  "aboz2" TEXT DEFAULT '',
  "aboz3" TEXT DEFAULT '',
  "aboz4" TEXT DEFAULT '',
  "aboz5" TEXT DEFAULT '',
  "aboz6" TEXT DEFAULT '',
  "aboz7" TEXT DEFAULT '',
  "aboz8" TEXT DEFAULT '',
  "aboz9" TEXT DEFAULT '',
  "aboz10" TEXT DEFAULT '',
  "aboz11" TEXT DEFAULT '',
  "aboz12" TEXT DEFAULT '',
  "aboz13" TEXT DEFAULT ''
);

CREATE TABLE "znap1" (
  "nn" INTEGER DEFAULT 0
);

CREATE TABLE "videos" (
  "n1" TEXT DEFAULT '',
  "n2" TEXT DEFAULT ''
);

CREATE TABLE "semja" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "who" TEXT DEFAULT '',
  "fam" TEXT DEFAULT '',
  "nam1" TEXT DEFAULT '',
  "nam2" TEXT DEFAULT '',
  "drosh0" TEXT DEFAULT '',
  "grosh" TEXT DEFAULT '',
  "mrab" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "fio" TEXT DEFAULT '',
  "vibsem" NUMERIC DEFAULT 0,
  "pornom" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_semja" PRIMARY KEY ("nono")
);

CREATE TABLE "dolsh" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "ndol" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "dnaz0" TEXT DEFAULT '',
  "npri" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_dolsh" PRIMARY KEY ("nono")
);

CREATE TABLE "attest" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "svatt" TEXT DEFAULT '',
  "datat0" TEXT DEFAULT '',
  "reshkom" TEXT DEFAULT '',
  "ndoc" TEXT DEFAULT '',
  "datdoc0" TEXT DEFAULT '',
  "osnov" TEXT DEFAULT '',
  "srok0" TEXT DEFAULT '',
  "ned" INTEGER DEFAULT 0,
  "nfil" NUMERIC DEFAULT 0,
  "fio" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_attest" PRIMARY KEY ("nono")
);

CREATE TABLE "povkv" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "svedpov" TEXT DEFAULT '',
  "sdat0" TEXT DEFAULT '',
  "datpov0" TEXT DEFAULT '',
  "vidpov" TEXT DEFAULT '',
  "namuch" TEXT DEFAULT '',
  "viddoc" TEXT DEFAULT '',
  "nom" TEXT DEFAULT '',
  "datt0" TEXT DEFAULT '',
  "osnov" TEXT DEFAULT '',
  "datoksv0" TEXT DEFAULT '',
  "zak" INTEGER DEFAULT 0,
  "nfil" NUMERIC DEFAULT 0,
  "sot" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_povkv" PRIMARY KEY ("nono")
);

CREATE TABLE "perepod" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "datt0" TEXT DEFAULT '',
  "datpere0" TEXT DEFAULT '',
  "svpere" TEXT DEFAULT '',
  "vidpere" TEXT DEFAULT '',
  "namuch" TEXT DEFAULT '',
  "viddoc" TEXT DEFAULT '',
  "nomer" TEXT DEFAULT '',
  "datta0" TEXT DEFAULT '',
  "osnov" TEXT DEFAULT '',
  "datoksv0" TEXT DEFAULT '',
  "zak" INTEGER DEFAULT 0,
  "nfil" NUMERIC DEFAULT 0,
  "sot" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_perepod" PRIMARY KEY ("nono")
);

CREATE TABLE "matot" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "svmat" TEXT DEFAULT '',
  "ndog" TEXT DEFAULT '',
  "datzak0" TEXT DEFAULT '',
  "rab" TEXT DEFAULT '',
  "svaz" TEXT DEFAULT '',
  "cen" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_matot" PRIMARY KEY ("nono")
);

CREATE TABLE "otpusk1" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "n0" INTEGER DEFAULT 0,
  "vidot" TEXT DEFAULT '',
  "neop" INTEGER DEFAULT 0,
  "nach0" TEXT DEFAULT '',
  "koldn" INTEGER DEFAULT 0,
  "dopot" INTEGER DEFAULT 0,
  "vsego" INTEGER DEFAULT 0,
  "okonch0" TEXT DEFAULT '',
  "period10" TEXT DEFAULT '',
  "period20" TEXT DEFAULT '',
  "plus" TEXT DEFAULT '',
  "dapri0" TEXT DEFAULT '',
  "dop3" TEXT DEFAULT '',
  "neop1" INTEGER DEFAULT 0,
  "dop2" TEXT DEFAULT '',
  "godop" NUMERIC DEFAULT 0,
  "dop1" TEXT DEFAULT '',
  "osnov" TEXT DEFAULT '',
  "ned" INTEGER DEFAULT 0,
  "pmm10" TEXT DEFAULT '',
  "pmm20" TEXT DEFAULT '',
  "nfil" NUMERIC DEFAULT 0,
  "npri" TEXT DEFAULT '',
  "cheot" TEXT DEFAULT '',
  "fio" TEXT DEFAULT '',
  "vibsem" NUMERIC DEFAULT 0,
  "pornom" NUMERIC DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_otpusk1" PRIMARY KEY ("nono")
);

CREATE TABLE "poosh" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "svpoosh" TEXT DEFAULT '',
  "vidpoosh" TEXT DEFAULT '',
  "datpoo0" TEXT DEFAULT '',
  "ndoc" TEXT DEFAULT '',
  "kl" INTEGER DEFAULT 0,
  "osnov" TEXT DEFAULT '',
  "summ" NUMERIC DEFAULT 0,
  "n0" INTEGER DEFAULT 0,
  "fio" TEXT DEFAULT '',
  "vibsem" INTEGER DEFAULT 0,
  "pornom" INTEGER DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_poosh" PRIMARY KEY ("nono")
);

CREATE TABLE "vsiska" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "svvsi" TEXT DEFAULT '',
  "vidvsi" TEXT DEFAULT '',
  "datvsi0" TEXT DEFAULT '',
  "ndoc" TEXT DEFAULT '',
  "osnov" TEXT DEFAULT '',
  "prich" TEXT DEFAULT '',
  "dat0" TEXT DEFAULT '',
  "nomakt" TEXT DEFAULT '',
  "datakt0" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "soder" TEXT DEFAULT '',
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_vsiska" PRIMARY KEY ("nono")
);

CREATE TABLE "koma" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "kuda" TEXT DEFAULT '',
  "orgas" TEXT DEFAULT '',
  "prikaz" TEXT DEFAULT '',
  "dapri0" TEXT DEFAULT '',
  "sdat0" TEXT DEFAULT '',
  "podat0" TEXT DEFAULT '',
  "koldn" NUMERIC DEFAULT 0,
  "sel" TEXT DEFAULT '',
  "za" TEXT DEFAULT '',
  "osn" TEXT DEFAULT '',
  "soder" TEXT DEFAULT '',
  "n0" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "fio" TEXT DEFAULT '',
  "vibsem" NUMERIC DEFAULT 0,
  "pornom" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_koma" PRIMARY KEY ("nono")
);

CREATE TABLE "perev" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  "n0" INTEGER DEFAULT 0,
  "fir" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "vidper" TEXT DEFAULT '',
  "dperev0" TEXT DEFAULT '',
  "srokper0" TEXT DEFAULT '',
  "svperev" TEXT DEFAULT '',
  "npri" TEXT DEFAULT '',
  "dapri0" TEXT DEFAULT '',
  "osnov" TEXT DEFAULT '',
  "oldotd" TEXT DEFAULT '',
  "olddol" TEXT DEFAULT '',
  "oldokl" NUMERIC DEFAULT 0,
  "oldnpro" NUMERIC DEFAULT 0,
  "oldnrub" NUMERIC DEFAULT 0,
  "oldktu" NUMERIC DEFAULT 0,
  "oldnpro1" NUMERIC DEFAULT 0,
  "oldnpro2" NUMERIC DEFAULT 0,
  "oldnpro3" NUMERIC DEFAULT 0,
  "oldnpro4" NUMERIC DEFAULT 0,
  "oldnpro5" NUMERIC DEFAULT 0,
  "oldnrub1" NUMERIC DEFAULT 0,
  "oldnrub2" NUMERIC DEFAULT 0,
  "oldnrub3" NUMERIC DEFAULT 0,
  "oldnrub4" NUMERIC DEFAULT 0,
  "oldnrub5" NUMERIC DEFAULT 0,
  "oldstv" NUMERIC DEFAULT 0,
  "newotd" TEXT DEFAULT '',
  "newdol" TEXT DEFAULT '',
  "newokl" NUMERIC DEFAULT 0,
  "nnadpro" NUMERIC DEFAULT 0,
  "nnadrub" NUMERIC DEFAULT 0,
  "newktu" NUMERIC DEFAULT 0,
  "nnadpro1" NUMERIC DEFAULT 0,
  "nnadpro2" NUMERIC DEFAULT 0,
  "nnadpro3" NUMERIC DEFAULT 0,
  "nnadpro4" NUMERIC DEFAULT 0,
  "nnadpro5" NUMERIC DEFAULT 0,
  "nnadrub1" NUMERIC DEFAULT 0,
  "nnadrub2" NUMERIC DEFAULT 0,
  "nnadrub3" NUMERIC DEFAULT 0,
  "nnadrub4" NUMERIC DEFAULT 0,
  "nnadrub5" NUMERIC DEFAULT 0,
  "newstv" NUMERIC DEFAULT 0,
  "newit" NUMERIC DEFAULT 0,
  "datvoen0" TEXT DEFAULT '',
  "nomvoen" TEXT DEFAULT '',
  "fio" TEXT DEFAULT '',
  "sdat0" TEXT DEFAULT '',
  "podat0" TEXT DEFAULT '',
  "vibsem" NUMERIC DEFAULT 0,
  "pornom" NUMERIC DEFAULT 0,
  CONSTRAINT "pk_perev" PRIMARY KEY ("nono")
);

CREATE TABLE "oklad" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "dat10" TEXT DEFAULT '',
  "dat20" TEXT DEFAULT '',
  "okl" NUMERIC DEFAULT 0,
  "stv" NUMERIC DEFAULT 0,
  "proktu" NUMERIC DEFAULT 0,
  "ktu" NUMERIC DEFAULT 0,
  "nadpro1" NUMERIC DEFAULT 0,
  "nadpro2" NUMERIC DEFAULT 0,
  "nadpro3" NUMERIC DEFAULT 0,
  "nadpro4" NUMERIC DEFAULT 0,
  "nadpro5" NUMERIC DEFAULT 0,
  "nadrub1" NUMERIC DEFAULT 0,
  "nadrub2" NUMERIC DEFAULT 0,
  "nadrub3" NUMERIC DEFAULT 0,
  "nadrub4" NUMERIC DEFAULT 0,
  "nadrub5" NUMERIC DEFAULT 0,
  "dop1" NUMERIC DEFAULT 0,
  "npri" TEXT DEFAULT '',
  "dapri0" TEXT DEFAULT '',
  "tema" TEXT DEFAULT '',
  "soder" TEXT DEFAULT '',
  "aa" INTEGER DEFAULT 0,
  "bb" TEXT DEFAULT '',
  "kl" INTEGER DEFAULT 0,
  "dop2" INTEGER DEFAULT 0,
  "dop3" INTEGER DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_oklad" PRIMARY KEY ("nono")
);

CREATE TABLE "jazik" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "njaz" TEXT DEFAULT '',
  "jazz" TEXT DEFAULT '',
  "uroven" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_jazik" PRIMARY KEY ("nono")
);

CREATE TABLE "profes" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "nprof" TEXT DEFAULT '',
  "prof" TEXT DEFAULT '',
  "klprof" TEXT DEFAULT '',
  "kl" INTEGER DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_profes" PRIMARY KEY ("nono")
);

CREATE TABLE "medob" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "medob" TEXT DEFAULT '',
  "datob0" TEXT DEFAULT '',
  "mestoob" TEXT DEFAULT '',
  "zakvra" TEXT DEFAULT '',
  "srokdsp0" TEXT DEFAULT '',
  "sernom" TEXT DEFAULT '',
  "ned" INTEGER DEFAULT 0,
  "pdf" TEXT DEFAULT '',
  "pdf10" BLOB,
  "nfil" NUMERIC DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "n0" INTEGER DEFAULT 0,
  "fio" TEXT DEFAULT '',
  "vibsem" NUMERIC DEFAULT 0,
  "pornom" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_medob" PRIMARY KEY ("nono")
);

CREATE TABLE "medk" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "nomer" TEXT DEFAULT '',
  "datt20" TEXT DEFAULT '',
  "datt30" TEXT DEFAULT '',
  "datt10" TEXT DEFAULT '',
  "nach0" TEXT DEFAULT '',
  "okonch0" TEXT DEFAULT '',
  "period10" TEXT DEFAULT '',
  "period20" TEXT DEFAULT '',
  "entero0" TEXT DEFAULT '',
  "sanbak0" TEXT DEFAULT '',
  "lor0" TEXT DEFAULT '',
  "stomat0" TEXT DEFAULT '',
  "stafil0" TEXT DEFAULT '',
  "nark0" TEXT DEFAULT '',
  "psih0" TEXT DEFAULT '',
  "ginek0" TEXT DEFAULT '',
  "priv10" TEXT DEFAULT '',
  "priv20" TEXT DEFAULT '',
  "priv30" TEXT DEFAULT '',
  "priv40" TEXT DEFAULT '',
  "zak" INTEGER DEFAULT 0,
  "nfil" NUMERIC DEFAULT 0,
  "vidot" TEXT DEFAULT '',
  "fio" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "koldn" NUMERIC DEFAULT 0,
  "vibsem" NUMERIC DEFAULT 0,
  "pornom" NUMERIC DEFAULT 0,
  "plus" TEXT DEFAULT '',
  "dop0" TEXT DEFAULT '',
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_medk" PRIMARY KEY ("nono")
);

CREATE TABLE "intb" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "svintb" TEXT DEFAULT '',
  "datpro0" TEXT DEFAULT '',
  "datsle0" TEXT DEFAULT '',
  "zak" INTEGER DEFAULT 0,
  "nfil" NUMERIC DEFAULT 0,
  "fio" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_intb" PRIMARY KEY ("nono")
);

CREATE TABLE "dopsv" (
  "dopn" INTEGER DEFAULT 0 NOT NULL,
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "sved" TEXT DEFAULT '',
  "file" TEXT DEFAULT '',
  "foto0" BLOB,
  "kl" NUMERIC DEFAULT 0,
  "vibb" NUMERIC DEFAULT 0,
  "bubu" NUMERIC DEFAULT 0,
  CONSTRAINT "pk_dopsv" PRIMARY KEY ("dopn")
);

CREATE TABLE "fpas" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "pdf" TEXT DEFAULT '',
  "foto0" BLOB,
  "dopn" INTEGER DEFAULT 0,
  "vibb" NUMERIC DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_fpas" PRIMARY KEY ("nono")
);

CREATE TABLE "fzpas" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "pdf" TEXT DEFAULT '',
  "foto0" BLOB,
  "dopn" INTEGER DEFAULT 0,
  "vibb" NUMERIC DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_fzpas" PRIMARY KEY ("nono")
);

CREATE TABLE "fvoen" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "pdf" TEXT DEFAULT '',
  "foto0" BLOB,
  "dopn" INTEGER DEFAULT 0,
  "vibb" NUMERIC DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_fvoen" PRIMARY KEY ("nono")
);

CREATE TABLE "ftru" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "pdf" TEXT DEFAULT '',
  "foto0" BLOB,
  "dopn" INTEGER DEFAULT 0,
  "vibb" NUMERIC DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_ftru" PRIMARY KEY ("nono")
);

CREATE TABLE "sobit" (
  "nn" INTEGER DEFAULT 0,
  "dat0" TEXT DEFAULT '',
  "zak" INTEGER DEFAULT 0,
  "nfil" NUMERIC DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  "sobyt" TEXT DEFAULT '',
  CONSTRAINT "pk_sobit" PRIMARY KEY ("nono")
);

CREATE TABLE "step" (
  "nn" INTEGER DEFAULT 0,
  "nam" TEXT DEFAULT '',
  "dat0" TEXT DEFAULT '',
  "nn1" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_step" PRIMARY KEY ("nono")
);

CREATE TABLE "klass" (
  "nn" INTEGER DEFAULT 0,
  "datt0" TEXT DEFAULT '',
  "nam" TEXT DEFAULT '',
  "nadb" NUMERIC DEFAULT 0,
  "osnov" TEXT DEFAULT '',
  "nn1" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_klass" PRIMARY KEY ("nono")
);

CREATE TABLE "spsovme" (
  "nn" INTEGER DEFAULT 0,
  "nom" TEXT DEFAULT '',
  "datt0" TEXT DEFAULT '',
  "sovdol" TEXT DEFAULT '',
  "per10" TEXT DEFAULT '',
  "per20" TEXT DEFAULT '',
  "sumdop" NUMERIC DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spsovme" PRIMARY KEY ("nono")
);

CREATE TABLE "spsovmest" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  "vid" TEXT DEFAULT '',
  "spod" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "stav" NUMERIC DEFAULT 0,
  "per10" TEXT DEFAULT '',
  "per20" TEXT DEFAULT '',
  "npri" TEXT DEFAULT '',
  "dapri0" TEXT DEFAULT '',
  CONSTRAINT "pk_spsovmest" PRIMARY KEY ("nono")
);

CREATE TABLE "progul" (
  "nn" INTEGER DEFAULT 0,
  "sdat0" TEXT DEFAULT '',
  "podat0" TEXT DEFAULT '',
  "koldn" NUMERIC DEFAULT 0,
  "prim" TEXT DEFAULT '',
  "nn1" INTEGER DEFAULT 0,
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_progul" PRIMARY KEY ("nono")
);

CREATE TABLE "bol" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "dat10" TEXT DEFAULT '',
  "dat20" TEXT DEFAULT '',
  "koldn" NUMERIC DEFAULT 0,
  "vid" TEXT DEFAULT '',
  "prim" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_bol" PRIMARY KEY ("nono")
);

CREATE TABLE "lgo" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "lgo" TEXT DEFAULT '',
  "nom" TEXT DEFAULT '',
  "dv0" TEXT DEFAULT '',
  "osn" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_lgo" PRIMARY KEY ("nono")
);

CREATE TABLE "prikj" (
  "nn" INTEGER DEFAULT 0 NOT NULL,
  "nom" TEXT DEFAULT '',
  "datt0" TEXT DEFAULT '',
  "namprik" TEXT DEFAULT '',
  "nakogo" TEXT DEFAULT '',
  "kl" INTEGER DEFAULT 0,
  "fill" TEXT DEFAULT '',
  "nfill" TEXT DEFAULT '',
  "prim" TEXT DEFAULT '',
  "nono" INTEGER DEFAULT 0,
  CONSTRAINT "pk_prikj" PRIMARY KEY ("nn")
);

CREATE TABLE "prikjko" (
  "nn" INTEGER DEFAULT 0 NOT NULL,
  "nom" TEXT DEFAULT '',
  "datt0" TEXT DEFAULT '',
  "namprik" TEXT DEFAULT '',
  "nakogo" TEXT DEFAULT '',
  "kl" INTEGER DEFAULT 0,
  "fill" TEXT DEFAULT '',
  "nfill" TEXT DEFAULT '',
  "prim" TEXT DEFAULT '',
  "nono" INTEGER DEFAULT 0,
  CONSTRAINT "pk_prikjko" PRIMARY KEY ("nn")
);

CREATE TABLE "trudog" (
  "nn" INTEGER DEFAULT 0 NOT NULL,
  "nom" TEXT DEFAULT '',
  "datt0" TEXT DEFAULT '',
  "namprik" TEXT DEFAULT '',
  "nakogo" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "fill" TEXT DEFAULT '',
  "nfill" TEXT DEFAULT '',
  "prim" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "datdog0" TEXT DEFAULT '',
  CONSTRAINT "pk_trudog" PRIMARY KEY ("nn")
);

CREATE TABLE "trud" (
  "nn" INTEGER DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "dattr0" TEXT DEFAULT '',
  "sveper" TEXT DEFAULT '',
  "osnov" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "podat0" TEXT DEFAULT '',
  "vidkod" TEXT DEFAULT '',
  "vidkadr" TEXT DEFAULT '',
  "datadok0" TEXT DEFAULT '',
  "nomerdok" TEXT DEFAULT '',
  "statuvol" TEXT DEFAULT '',
  "punkt" TEXT DEFAULT '',
  "family" TEXT DEFAULT '',
  "name" TEXT DEFAULT '',
  "name1" TEXT DEFAULT '',
  "snils" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "otdel" TEXT DEFAULT '',
  "kodfunc" TEXT DEFAULT '',
  "seria" TEXT DEFAULT '',
  "otmena" NUMERIC DEFAULT 0,
  "renames" NUMERIC DEFAULT 0,
  "datotmena0" TEXT DEFAULT '',
  "sdat0" TEXT DEFAULT '',
  "drosh0" TEXT DEFAULT '',
  "sovmest" INTEGER DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_trud" PRIMARY KEY ("nono")
);

CREATE TABLE "syslog" (
  "dtime0" TEXT DEFAULT '',
  "usr" TEXT DEFAULT '',
  "inout" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0
);

CREATE TABLE "mailarh" (
  "nono" INTEGER DEFAULT 0 NOT NULL,
  "nfil" TEXT DEFAULT '',
  "nn" INTEGER DEFAULT 0,
  "dtime0" TEXT DEFAULT '',
  "usr" TEXT DEFAULT '',
  "otkogo" TEXT DEFAULT '',
  "komu" TEXT DEFAULT '',
  "tema" TEXT DEFAULT '',
  "tekst" TEXT DEFAULT '',
  "kl" INTEGER DEFAULT 0,
  "rez" TEXT DEFAULT '',
  CONSTRAINT "pk_mailarh" PRIMARY KEY ("nono")
);

CREATE TABLE "instrtb" (
  "nn" INTEGER DEFAULT 0 NOT NULL,
  "nom" TEXT DEFAULT '',
  "datut0" TEXT DEFAULT '',
  "datpost0" TEXT DEFAULT '',
  "naim" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "otd" TEXT DEFAULT '',
  "file" TEXT DEFAULT '',
  "nfill" TEXT DEFAULT '',
  "fill" TEXT DEFAULT '',
  "ins0" BLOB,
  CONSTRAINT "pk_instrtb" PRIMARY KEY ("nn")
);

CREATE TABLE "instrpg" (
  "nn" INTEGER DEFAULT 0 NOT NULL,
  "nom" TEXT DEFAULT '',
  "datut0" TEXT DEFAULT '',
  "datpost0" TEXT DEFAULT '',
  "naim" TEXT DEFAULT '',
  "dol" TEXT DEFAULT '',
  "otd" TEXT DEFAULT '',
  "file" TEXT DEFAULT '',
  "nfill" TEXT DEFAULT '',
  "fill" TEXT DEFAULT '',
  "ins0" BLOB,
  CONSTRAINT "pk_instrpg" PRIMARY KEY ("nn")
);

CREATE TABLE "spstpod" (
  "nn" TEXT DEFAULT '',
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "rodit" TEXT DEFAULT '',
  "dat" TEXT DEFAULT '',
  "vinit" TEXT DEFAULT '',
  "tvorit" TEXT DEFAULT '',
  "predl" TEXT DEFAULT '',
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spstpod" PRIMARY KEY ("nono")
);

CREATE TABLE "spdoll" (
  "nn" TEXT DEFAULT '',
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "objaz" TEXT DEFAULT '',
  "rodit" TEXT DEFAULT '',
  "dat" TEXT DEFAULT '',
  "vinit" TEXT DEFAULT '',
  "tvorit" TEXT DEFAULT '',
  "predl" TEXT DEFAULT '',
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spdoll" PRIMARY KEY ("nono")
);

CREATE TABLE "vidot" (
  "nn" NUMERIC DEFAULT 0,
  "nn1" INTEGER DEFAULT 0,
  "vidotp" TEXT DEFAULT '',
  "neop" INTEGER DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_vidot" PRIMARY KEY ("nono")
);

CREATE TABLE "sprodd" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sprodd" PRIMARY KEY ("nono")
);

CREATE TABLE "spattest1" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spattest1" PRIMARY KEY ("nono")
);

CREATE TABLE "spattest2" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spattest2" PRIMARY KEY ("nono")
);

CREATE TABLE "spattest3" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spattest3" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv1spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv1spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv2spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv2spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv3spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv3spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv4spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv4spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv5spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv5spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep1spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep1spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep2spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep2spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep3spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep3spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep4spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep4spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep5spr" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep5spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat1" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat1" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat2" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat2" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat3" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat3" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat4" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat4" PRIMARY KEY ("nono")
);

CREATE TABLE "spprv" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spprv" PRIMARY KEY ("nono")
);

CREATE TABLE "spspokl1" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspokl1" PRIMARY KEY ("nono")
);

CREATE TABLE "spspokl2" (
  "nam" TEXT DEFAULT '',
  "kl" NUMERIC DEFAULT 0,
  "nono" INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspokl2" PRIMARY KEY ("nono")
);

CREATE TABLE "dop2" (
  "nam" TEXT DEFAULT '',
  "dney" NUMERIC DEFAULT 0
);

CREATE TABLE "rasp" (
  "prdat0" TEXT DEFAULT ''
);

CREATE TABLE "gra" (
  "nam" TEXT DEFAULT '',
  "nn" TEXT DEFAULT ''
);

CREATE TABLE "mro" (
  "nam" TEXT DEFAULT '',
  "nn" TEXT DEFAULT ''
);

CREATE TABLE "nv" (
  "nam" TEXT DEFAULT '',
  "nn" TEXT DEFAULT ''
);

CREATE TABLE "spa" (
  "nam" TEXT DEFAULT '',
  "nn" TEXT DEFAULT ''
);

CREATE TABLE "spez" (
  "nam" TEXT DEFAULT '',
  "nn" TEXT DEFAULT ''
);

CREATE TABLE "tipob" (
  "nam" TEXT DEFAULT '',
  "nn" TEXT DEFAULT ''
);

CREATE TABLE "uchst" (
  "nam" TEXT DEFAULT '',
  "nn" TEXT DEFAULT ''
);

CREATE TABLE "fotsot" (
  "stream_id" TEXT DEFAULT (lower(hex(randomblob(16)))),
  "file_stream" BLOB,
  "name" TEXT DEFAULT '' NOT NULL,
  CONSTRAINT "pk_fotsot" PRIMARY KEY ("name")
);

CREATE TABLE "fotdok" (
  "stream_id" TEXT DEFAULT (lower(hex(randomblob(16)))),
  "file_stream" BLOB,
  "name" TEXT DEFAULT '' NOT NULL,
  CONSTRAINT "pk_fotdok" PRIMARY KEY ("name")
);

CREATE TABLE "instruction" (
  "stream_id" TEXT DEFAULT (lower(hex(randomblob(16)))),
  "file_stream" BLOB,
  "name" TEXT DEFAULT '' NOT NULL,
  CONSTRAINT "pk_instruction" PRIMARY KEY ("name")
);

CREATE TABLE "doks" (
  "stream_id" TEXT DEFAULT (lower(hex(randomblob(16)))),
  "file_stream" BLOB,
  "name" TEXT DEFAULT '' NOT NULL,
  CONSTRAINT "pk_doks" PRIMARY KEY ("name")
);

CREATE TABLE "dopsved" (
  "stream_id" TEXT DEFAULT (lower(hex(randomblob(16)))),
  "file_stream" BLOB,
  "name" TEXT DEFAULT '' NOT NULL,
  CONSTRAINT "pk_dopsved" PRIMARY KEY ("name")
);

CREATE TABLE "lastn12" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsotr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lon0" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnachba" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnchbas" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspstpod" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspdoll" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnvidot" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "priklnn" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "priklnnko" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "trulnn" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lntrud" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "instrtblnn" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "instrtblnn1" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "instrpglnn" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "instrpglnn1" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnmailarh" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnn134" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "ln1" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "ln2" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "ln3" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "ln4" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnmed" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsprodd" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspattest1" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspattest2" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspattest3" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsppovkv1spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsppovkv2spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsppovkv3spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsppovkv4spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsppovkv5spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspperep1spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspperep2spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspperep3spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspperep4spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspperep5spr" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspspmat1" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspspmat2" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspspmat3" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspspmat4" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspprv" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspspokl1" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspspokl2" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsemja" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lndolsh" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnattest" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnpovkv" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnperepod" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnmatot" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnotpusk1" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnpoosh" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnvsiska" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnkoma" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnperev" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnoklad" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnjazik" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnprofes" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnmedob" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnmedk" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnintb" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnfpas" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnfzpas" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnfvoen" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnftru" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnsobit" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnstep" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnklass" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspsovme" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnspsovmest" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnprogul" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnbol" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "lnlgo" (
  "pn" INTEGER DEFAULT 0,
  "pn1" INTEGER DEFAULT 0
);

CREATE TABLE "tabver" (
  "tname" TEXT DEFAULT '' NOT NULL,
  "ver" INTEGER DEFAULT 0,
  CONSTRAINT "pk_tabver" PRIMARY KEY ("tname")
);

CREATE TRIGGER "tabver_vade_i" AFTER INSERT ON "vade" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'vade'; END;

CREATE TRIGGER "tabver_vade_u" AFTER UPDATE ON "vade" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'vade'; END;

CREATE TRIGGER "tabver_vade_d" AFTER DELETE ON "vade" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'vade'; END;

CREATE TRIGGER "tabver_sobit_i" AFTER INSERT ON "sobit" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'sobit'; END;

CREATE TRIGGER "tabver_sobit_u" AFTER UPDATE ON "sobit" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'sobit'; END;

CREATE TRIGGER "tabver_sobit_d" AFTER DELETE ON "sobit" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'sobit'; END;

CREATE TRIGGER "tabver_semja_i" AFTER INSERT ON "semja" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'semja'; END;

CREATE TRIGGER "tabver_semja_u" AFTER UPDATE ON "semja" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'semja'; END;

CREATE TRIGGER "tabver_semja_d" AFTER DELETE ON "semja" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'semja'; END;

CREATE TRIGGER "tabver_fpas_i" AFTER INSERT ON "fpas" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fpas'; END;

CREATE TRIGGER "tabver_fpas_u" AFTER UPDATE ON "fpas" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fpas'; END;

CREATE TRIGGER "tabver_fpas_d" AFTER DELETE ON "fpas" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fpas'; END;

CREATE TRIGGER "tabver_fzpas_i" AFTER INSERT ON "fzpas" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fzpas'; END;

CREATE TRIGGER "tabver_fzpas_u" AFTER UPDATE ON "fzpas" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fzpas'; END;

CREATE TRIGGER "tabver_fzpas_d" AFTER DELETE ON "fzpas" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fzpas'; END;

CREATE TRIGGER "tabver_step_i" AFTER INSERT ON "step" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'step'; END;

CREATE TRIGGER "tabver_step_u" AFTER UPDATE ON "step" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'step'; END;

CREATE TRIGGER "tabver_step_d" AFTER DELETE ON "step" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'step'; END;

CREATE TRIGGER "tabver_fvoen_i" AFTER INSERT ON "fvoen" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fvoen'; END;

CREATE TRIGGER "tabver_fvoen_u" AFTER UPDATE ON "fvoen" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fvoen'; END;

CREATE TRIGGER "tabver_fvoen_d" AFTER DELETE ON "fvoen" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'fvoen'; END;

CREATE TRIGGER "tabver_klass_i" AFTER INSERT ON "klass" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'klass'; END;

CREATE TRIGGER "tabver_klass_u" AFTER UPDATE ON "klass" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'klass'; END;

CREATE TRIGGER "tabver_klass_d" AFTER DELETE ON "klass" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'klass'; END;

CREATE TRIGGER "tabver_trud_i" AFTER INSERT ON "trud" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'trud'; END;

CREATE TRIGGER "tabver_trud_u" AFTER UPDATE ON "trud" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'trud'; END;

CREATE TRIGGER "tabver_trud_d" AFTER DELETE ON "trud" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'trud'; END;

CREATE TRIGGER "tabver_ftru_i" AFTER INSERT ON "ftru" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'ftru'; END;

CREATE TRIGGER "tabver_ftru_u" AFTER UPDATE ON "ftru" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'ftru'; END;

CREATE TRIGGER "tabver_ftru_d" AFTER DELETE ON "ftru" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'ftru'; END;

CREATE TRIGGER "tabver_dolsh_i" AFTER INSERT ON "dolsh" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'dolsh'; END;

CREATE TRIGGER "tabver_dolsh_u" AFTER UPDATE ON "dolsh" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'dolsh'; END;

CREATE TRIGGER "tabver_dolsh_d" AFTER DELETE ON "dolsh" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'dolsh'; END;

CREATE TRIGGER "tabver_oklad_i" AFTER INSERT ON "oklad" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'oklad'; END;

CREATE TRIGGER "tabver_oklad_u" AFTER UPDATE ON "oklad" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'oklad'; END;

CREATE TRIGGER "tabver_oklad_d" AFTER DELETE ON "oklad" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'oklad'; END;

CREATE TRIGGER "tabver_perev_i" AFTER INSERT ON "perev" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'perev'; END;

CREATE TRIGGER "tabver_perev_u" AFTER UPDATE ON "perev" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'perev'; END;

CREATE TRIGGER "tabver_perev_d" AFTER DELETE ON "perev" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'perev'; END;

CREATE TRIGGER "tabver_attest_i" AFTER INSERT ON "attest" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'attest'; END;

CREATE TRIGGER "tabver_attest_u" AFTER UPDATE ON "attest" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'attest'; END;

CREATE TRIGGER "tabver_attest_d" AFTER DELETE ON "attest" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'attest'; END;

CREATE TRIGGER "tabver_povkv_i" AFTER INSERT ON "povkv" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'povkv'; END;

CREATE TRIGGER "tabver_povkv_u" AFTER UPDATE ON "povkv" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'povkv'; END;

CREATE TRIGGER "tabver_povkv_d" AFTER DELETE ON "povkv" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'povkv'; END;

CREATE TRIGGER "tabver_perepod_i" AFTER INSERT ON "perepod" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'perepod'; END;

CREATE TRIGGER "tabver_perepod_u" AFTER UPDATE ON "perepod" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'perepod'; END;

CREATE TRIGGER "tabver_perepod_d" AFTER DELETE ON "perepod" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'perepod'; END;

CREATE TRIGGER "tabver_matot_i" AFTER INSERT ON "matot" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'matot'; END;

CREATE TRIGGER "tabver_matot_u" AFTER UPDATE ON "matot" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'matot'; END;

CREATE TRIGGER "tabver_matot_d" AFTER DELETE ON "matot" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'matot'; END;

CREATE TRIGGER "tabver_poosh_i" AFTER INSERT ON "poosh" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'poosh'; END;

CREATE TRIGGER "tabver_poosh_u" AFTER UPDATE ON "poosh" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'poosh'; END;

CREATE TRIGGER "tabver_poosh_d" AFTER DELETE ON "poosh" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'poosh'; END;

CREATE TRIGGER "tabver_vsiska_i" AFTER INSERT ON "vsiska" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'vsiska'; END;

CREATE TRIGGER "tabver_vsiska_u" AFTER UPDATE ON "vsiska" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'vsiska'; END;

CREATE TRIGGER "tabver_vsiska_d" AFTER DELETE ON "vsiska" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'vsiska'; END;

CREATE TRIGGER "tabver_otpusk1_i" AFTER INSERT ON "otpusk1" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'otpusk1'; END;

CREATE TRIGGER "tabver_otpusk1_u" AFTER UPDATE ON "otpusk1" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'otpusk1'; END;

CREATE TRIGGER "tabver_otpusk1_d" AFTER DELETE ON "otpusk1" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'otpusk1'; END;

CREATE TRIGGER "tabver_spsovme_i" AFTER INSERT ON "spsovme" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'spsovme'; END;

CREATE TRIGGER "tabver_spsovme_u" AFTER UPDATE ON "spsovme" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'spsovme'; END;

CREATE TRIGGER "tabver_spsovme_d" AFTER DELETE ON "spsovme" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'spsovme'; END;

CREATE TRIGGER "tabver_koma_i" AFTER INSERT ON "koma" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'koma'; END;

CREATE TRIGGER "tabver_koma_u" AFTER UPDATE ON "koma" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'koma'; END;

CREATE TRIGGER "tabver_koma_d" AFTER DELETE ON "koma" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'koma'; END;

CREATE TRIGGER "tabver_progul_i" AFTER INSERT ON "progul" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'progul'; END;

CREATE TRIGGER "tabver_progul_u" AFTER UPDATE ON "progul" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'progul'; END;

CREATE TRIGGER "tabver_progul_d" AFTER DELETE ON "progul" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'progul'; END;

CREATE TRIGGER "tabver_bol_i" AFTER INSERT ON "bol" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'bol'; END;

CREATE TRIGGER "tabver_bol_u" AFTER UPDATE ON "bol" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'bol'; END;

CREATE TRIGGER "tabver_bol_d" AFTER DELETE ON "bol" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'bol'; END;

CREATE TRIGGER "tabver_medob_i" AFTER INSERT ON "medob" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'medob'; END;

CREATE TRIGGER "tabver_medob_u" AFTER UPDATE ON "medob" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'medob'; END;

CREATE TRIGGER "tabver_medob_d" AFTER DELETE ON "medob" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'medob'; END;

CREATE TRIGGER "tabver_profes_i" AFTER INSERT ON "profes" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'profes'; END;

CREATE TRIGGER "tabver_profes_u" AFTER UPDATE ON "profes" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'profes'; END;

CREATE TRIGGER "tabver_profes_d" AFTER DELETE ON "profes" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'profes'; END;

CREATE TRIGGER "tabver_jazik_i" AFTER INSERT ON "jazik" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'jazik'; END;

CREATE TRIGGER "tabver_jazik_u" AFTER UPDATE ON "jazik" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'jazik'; END;

CREATE TRIGGER "tabver_jazik_d" AFTER DELETE ON "jazik" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'jazik'; END;

CREATE TRIGGER "tabver_medk_i" AFTER INSERT ON "medk" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'medk'; END;

CREATE TRIGGER "tabver_medk_u" AFTER UPDATE ON "medk" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'medk'; END;

CREATE TRIGGER "tabver_medk_d" AFTER DELETE ON "medk" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'medk'; END;

CREATE TRIGGER "tabver_intb_i" AFTER INSERT ON "intb" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'intb'; END;

CREATE TRIGGER "tabver_intb_u" AFTER UPDATE ON "intb" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'intb'; END;

CREATE TRIGGER "tabver_intb_d" AFTER DELETE ON "intb" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'intb'; END;

CREATE TRIGGER "tabver_lgo_i" AFTER INSERT ON "lgo" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'lgo'; END;

CREATE TRIGGER "tabver_lgo_u" AFTER UPDATE ON "lgo" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'lgo'; END;

CREATE TRIGGER "tabver_lgo_d" AFTER DELETE ON "lgo" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'lgo'; END;

CREATE TRIGGER "tabver_dopsv_i" AFTER INSERT ON "dopsv" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'dopsv'; END;

CREATE TRIGGER "tabver_dopsv_u" AFTER UPDATE ON "dopsv" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'dopsv'; END;

CREATE TRIGGER "tabver_dopsv_d" AFTER DELETE ON "dopsv" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'dopsv'; END;

CREATE TRIGGER "tabver_spsovmest_i" AFTER INSERT ON "spsovmest" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'spsovmest'; END;

CREATE TRIGGER "tabver_spsovmest_u" AFTER UPDATE ON "spsovmest" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'spsovmest'; END;

CREATE TRIGGER "tabver_spsovmest_d" AFTER DELETE ON "spsovmest" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'spsovmest'; END;

CREATE TRIGGER "tabver_kff_i" AFTER INSERT ON "kff" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'kff'; END;

CREATE TRIGGER "tabver_kff_u" AFTER UPDATE ON "kff" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'kff'; END;

CREATE TRIGGER "tabver_kff_d" AFTER DELETE ON "kff" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'kff'; END;

CREATE TRIGGER "tabver_sotrdop_i" AFTER INSERT ON "sotrdop" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'sotrdop'; END;

CREATE TRIGGER "tabver_sotrdop_u" AFTER UPDATE ON "sotrdop" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'sotrdop'; END;

CREATE TRIGGER "tabver_sotrdop_d" AFTER DELETE ON "sotrdop" BEGIN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = 'sotrdop'; END;

